/*
 * Runs one caption from its text to its own destruction. A caller picks a colour set, then a Spawn
 * method fills the labels and calls StartAnim, which plays the sound and starts the bar and the
 * text lines on unscaled time. A text line is a chain of three moves in which the end of one step
 * starts the next, and the first chain to finish calls Koniec, which destroys the object.
 * OnDisable stops whatever is still running.
 */
#include "frontend/EfektNapis.h"

#include "core/AudioLinks.h"
#include "core/RunCounters.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/RunSummary.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/tween/Tween.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"

REGISTER_COMPONENT(EfektNapis);

void EfektNapis::Fields(eng::FieldVisitor& v) {
  v("DzwiekEfektNapisu", DzwiekEfektNapisu);
  v("Pasek", Pasek);
  v("NapisKontTop", NapisKontTop);
  v("NapisKontBottom", NapisKontBottom);
  v("LebelGora", LebelGora);
  v("LebelDol", LebelDol);
  v("LebelSrodek", LebelSrodek);
  v("PaskiRamki", PaskiRamki);
  v("PaskiTlo", PaskiTlo);
  v("PaskiSrodek", PaskiSrodek);
  v("KolorRamkaBF", KolorRamkaBF);
  v("KolorTloBF", KolorTloBF);
  v("KolorSrodekBF", KolorSrodekBF);
  v("KolorNapisTloBF", KolorNapisTloBF);
  v("KolorNapisSrokeBF", KolorNapisSrokeBF);
  v("KolorRamkaPU", KolorRamkaPU);
  v("KolorTloPU", KolorTloPU);
  v("KolorSrodekPU", KolorSrodekPU);
  v("KolorNapisTloPU", KolorNapisTloPU);
  v("KolorNapisSrokePU", KolorNapisSrokePU);
  v("KolorRamkaLe", KolorRamkaLe);
  v("KolorTloLe", KolorTloLe);
  v("KolorSrodekLe", KolorSrodekLe);
  v("KolorNapisTloLe", KolorNapisTloLe);
  v("KolorNapisSrokeLe", KolorNapisSrokeLe);
}

void EfektNapis::Methods(eng::MethodTable& t) {
  t.Add("SetupKoloryBossFight", &EfektNapis::SetupKoloryBossFight);
  t.Add("SetupKoloryPowerUp", &EfektNapis::SetupKoloryPowerUp);
  t.Add("SetupKoloryLewel", &EfektNapis::SetupKoloryLewel);
  t.Add("SpawnNapisPojedynczyTekst", &EfektNapis::SpawnNapisPojedynczyTekst);
  t.Add("StartAnim", &EfektNapis::StartAnim);
  t.Add("Koniec", &EfektNapis::Koniec);
}

// ---- colours ----

void EfektNapis::SetupKoloryBossFight() {
  Schemat(KolorRamkaBF, KolorTloBF, KolorSrodekBF, KolorNapisTloBF, KolorNapisSrokeBF);
}

void EfektNapis::SetupKoloryPowerUp() {
  Schemat(KolorRamkaPU, KolorTloPU, KolorSrodekPU, KolorNapisTloPU, KolorNapisSrokePU);
}

void EfektNapis::SetupKoloryLewel() {
  Schemat(KolorRamkaLe, KolorTloLe, KolorSrodekLe, KolorNapisTloLe, KolorNapisSrokeLe);
}

// The Setup methods pass KolorNapisTlo as the letters' colour and KolorNapisSroke as the one for
// effectColor. Null labels and sprites are passed over, so a template may lack some of them.
void EfektNapis::Schemat(eng::Color ramka, eng::Color tlo, eng::Color srodek, eng::Color napis,
                         eng::Color obrys) {
  for (eng::UILabel* l : {LebelGora.get(), LebelDol.get(), LebelSrodek.get()}) {
    if (!l) continue;
    l->effectColor = obrys;
    l->SetColor(napis);
  }
  for (auto& s : PaskiRamki) {
    if (s) s->SetColor(ramka);
  }
  for (auto& s : PaskiTlo) {
    if (s) s->SetColor(tlo);
  }
  for (auto& s : PaskiSrodek) {
    if (s) s->SetColor(srodek);
  }
}

// ---- text ----

namespace {
// Text is written only to a label being switched on; one switched off keeps its old text.
void Show(const eng::Ref<eng::UILabel>& l, bool on, const std::string& text = {}) {
  if (!l) return;
  l->gameObject().SetActive(on);
  if (on) l->SetText(text);
}
}  // namespace

void EfektNapis::SpawnNapisPodwojnyTekst(const std::string& GornyNapis,
                                         const std::string& DolnyNapis) {
  // One-line and two-line captions use different labels, so each Spawn method first switches off
  // those of the other layout.
  Show(LebelSrodek, false);
  Show(LebelGora, true, GornyNapis);
  Show(LebelDol, true, DolnyNapis);
  StartAnim();
}

void EfektNapis::SpawnNapisPojedynczyTekst(const std::string& NapisSrodek) {
  Show(LebelGora, false);
  Show(LebelDol, false);
  Show(LebelSrodek, true, NapisSrodek);
  StartAnim();
}

// ---- the sweep ----

void EfektNapis::StartAnim() {
  eng::RunSummary::Add(RunCounters::Captions, 1);
  if (DzwiekEfektNapisu) {
    if (eng::AudioSource* src = AudioLinks::Audio4Source()) DzwiekEfektNapisu->Play(*src, 1);
  }
  if (Pasek) {
    // The bar covers 7100 units in 1.67 seconds, longer than the text chains last, so Koniec cuts
    // it off on its way: after 1.5 seconds it is at about -3330.
    Pasek->SetLocalPosition({3050, 0, 0});
    Przesun(T, *Pasek, {-4050, 0, 0}, 1.67f, eng::Ease::Linear, 0, nullptr);
  }
  NapisGora();
  NapisDol();
  if (!NapisKontTop && !NapisKontBottom) {
    // Neither chain would end a template without its line containers.
    eng::Log::Warning("EfektNapis: '", gameObject().name(), "' has no line containers");
    // The timer lasts as long as the lower line's chain would.
    T4 =
        eng::Tween::Timer(1.5f, this).SetUnscaled().OnComplete([self = eng::Ref<EfektNapis>(this)] {
          if (self) self->Koniec();
        });
  }
}

// One handle serves a whole chain, because `next` usually calls back here with the same handle.
// The callback holds a Ref and tests it, since the caption may be destroyed while the tween runs.
void EfektNapis::Przesun(eng::TweenHandle& h, eng::Transform& t, eng::Vec3 to, float seconds,
                         eng::Ease ease, float delay, void (EfektNapis::*next)()) {
  h.Kill();
  h = eng::Tween::MoveLocal(t, to, seconds).SetEase(ease).SetDelay(delay).SetUnscaled();
  if (next) {
    h.OnComplete([self = eng::Ref<EfektNapis>(this), next] {
      if (EfektNapis* e = self.get()) (e->*next)();
    });
  }
}

// In for 0.4 seconds, drift for 0.9, out for 0.3: 1.6 seconds in all. Without its container the
// chain does not start, and ending the caption is left to the lower line or to the timer.
void EfektNapis::NapisGora() {
  if (!NapisKontTop) return;
  NapisKontTop->SetLocalPosition({1000, 0, 0});
  Przesun(T1, *NapisKontTop, {70, 0, 0}, 0.4f, eng::Ease::QuadOut, 0, &EfektNapis::Dalej);
}

void EfektNapis::Dalej() {
  if (NapisKontTop)
    Przesun(T1, *NapisKontTop, {-70, 0, 0}, 0.9f, eng::Ease::Linear, 0, &EfektNapis::Dalej2);
}

void EfektNapis::Dalej2() {
  if (NapisKontTop)
    Przesun(T1, *NapisKontTop, {-1000, 0, 0}, 0.3f, eng::Ease::QuadIn, 0, &EfektNapis::Koniec);
}

// A wait of 0.2 seconds, then 0.4, 0.6 and 0.3 make 1.5 seconds. With both lines present this
// chain is done 0.1 seconds before the upper one, so its Koniec is the one that comes first.
void EfektNapis::NapisDol() {
  if (!NapisKontBottom) return;
  NapisKontBottom->SetLocalPosition({1000, 0, 0});
  Przesun(T2, *NapisKontBottom, {70, 0, 0}, 0.4f, eng::Ease::QuadOut, 0.2f, &EfektNapis::D);
}

void EfektNapis::D() {
  if (NapisKontBottom)
    Przesun(T2, *NapisKontBottom, {-70, 0, 0}, 0.6f, eng::Ease::Linear, 0, &EfektNapis::D2);
}

void EfektNapis::D2() {
  if (NapisKontBottom)
    Przesun(T2, *NapisKontBottom, {-1000, 0, 0}, 0.3f, eng::Ease::QuadIn, 0, &EfektNapis::Koniec);
}

void EfektNapis::Koniec() { eng::Destroy(&gameObject()); }

void EfektNapis::OnDisable() {
  T.Kill();
  T1.Kill();
  T2.Kill();
  T4.Kill();
  // Once the engine is gone, just the handles are killed and the search by object is skipped.
  if (!eng::Engine::Exists()) return;
  for (eng::Transform* t : {Pasek.get(), NapisKontTop.get(), NapisKontBottom.get()}) {
    if (t) eng::Tweens::KillAll(*t);
  }
  eng::Tweens::KillAll(gameObject());
}
