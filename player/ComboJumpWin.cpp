/*
 * Shows progress towards each set of five perfect jumps. The count itself lives in RunLinks; the
 * stars are worked out from its remainder by 5. Nabijanie raises the count, lights the stars and
 * starts the punch tweens, whose end either closes the window through Zamknij or, on a fifth jump,
 * leaves it open through JestWszystkoo. Four shared tween handles drive the parts, so a new
 * animation stops the old ones before it reuses them.
 */
#include "player/ComboJumpWin.h"

#include "core/AudioLinks.h"
#include "core/RunCounters.h"
#include "core/RunLinks.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/RunSummary.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/tween/Tween.h"
#include "services/Achivments.h"

REGISTER_COMPONENT(ComboJumpWin);

namespace {
void Skala(eng::Transform* t, float s) {
  if (t) t->SetLocalScale({s, s, 1});
}
// The scale drops to zero at once, not after the delay, so a part that waits its turn is unseen
// until then. A missing part gives an empty handle.
eng::TweenHandle Wyskocz(eng::Transform* t, float do_, float czas, float opoznienie) {
  if (!t) return {};
  Skala(t, 0);
  return eng::Tween::ScaleLocal(*t, eng::Vec3{do_, do_, 1}, czas)
      .SetEase(eng::Ease::ElasticOut)
      .SetDelay(opoznienie)
      .SetUnscaled();
}
}  // namespace

void ComboJumpWin::Fields(eng::FieldVisitor& v) {
  v("StarsJump", StarsJump);
  v("Pasek", Pasek);
  v("NapisGowa", NapisGowa);
  v("NapisDol", NapisDol);
  v("PartEfekt", PartEfekt);
}

// Callers by name depend on these strings, so they must stay when a method is renamed.
void ComboJumpWin::Methods(eng::MethodTable& t) {
  t.Add("Wlacz", &ComboJumpWin::Wlacz);
  t.Add("Nabijanie", &ComboJumpWin::Nabijanie);
  t.Add("Zamknij", &ComboJumpWin::Zamknij);
  t.Add("NaKoniec", &ComboJumpWin::NaKoniec);
  t.Add("WylaczWcholere", &ComboJumpWin::WylaczWcholere);
  t.Add("JestWszystkoo", &ComboJumpWin::JestWszystkoo);
}

void ComboJumpWin::OnEnable() {
  if (RunLinks::JestPlayerManager()) RefreshStars();
}

void ComboJumpWin::Pokaz() { gameObject().SetActive(true); }

void ComboJumpWin::Zabij() {
  Tween1.Kill();
  Tween2.Kill();
  Tween3.Kill();
  Tween4.Kill();
}

// With 7 jumps two stars are lit. With 5 the remainder is 0 and none would be, which is why a full
// set goes through ZapalStars instead.
void ComboJumpWin::RefreshStars() {
  const int lit = RunLinks::PerfectJumps() % 5;
  for (size_t i = 0; i < StarsJump.size(); ++i) {
    if (StarsJump[i]) StarsJump[i]->gameObject().SetActive(static_cast<int>(i) < lit);
  }
}

void ComboJumpWin::ZapalStars() {
  for (auto& s : StarsJump) {
    if (s) s->gameObject().SetActive(true);
  }
}

void ComboJumpWin::Wlacz() {
  Pokaz();
  RefreshStars();
  Zabij();
  Tween1 = Wyskocz(NapisGowa.get(), 0.5f, 0.7f, 0);
  Tween2 = Wyskocz(NapisDol.get(), 0.5f, 0.7f, 0.1f);
  Tween3 = Wyskocz(Pasek.get(), 1, 0.7f, 0.2f);
}

void ComboJumpWin::Nabijanie() {
  Pokaz();
  const int n = RunLinks::PerfectJumps();
  // Taken from the count before this jump: n = 4 makes this the fifth, while n = 1 lights the
  // second star, index 1.
  const bool piaty = n % 5 == 4;
  if (piaty) WszystkieZerbana = true;
  // Stored before the stars are drawn, since RefreshStars reads the count back; drawn earlier, the
  // new star would stay dark.
  RunLinks::UstawPerfectJumps(n + 1);
  eng::RunSummary::Add(RunCounters::PerfectJumps, 1);
  Zabij();
  Tween1 = Wyskocz(NapisGowa.get(), 0.5f, 0.7f, 0.1f);
  Tween2 = Wyskocz(NapisDol.get(), 0.5f, 0.7f, 0);
  eng::Transform* gwiazda = static_cast<size_t>(n % 5) < StarsJump.size()
                                ? StarsJump[static_cast<size_t>(n % 5)].get()
                                : nullptr;
  const float punch = piaty ? 2.5f : 0.5f;
  if (!piaty) {
    AudioLinks::Audio4FromString("collect_item_11", 1, 1);
    RefreshStars();
    // A punch swings about the scale it starts from, and one killed halfway leaves an odd scale,
    // so the bar is first set to a known size.
    Skala(Pasek.get(), 1);
  } else {
    AudioLinks::Audio4FromString("collect_item_05", 1, 1);
    ZapalStars();
    Skala(Pasek.get(), 1.5f);
  }
  if (gwiazda) {
    Tween3 = eng::Tween::ScaleLocal(*gwiazda, eng::Vec3{punch, punch, 1}, 1)
                 .SetEase(eng::Ease::Punch)
                 .SetUnscaled();
  }
  // The window may be gone when the tween ends, so the callback holds a reference it can test.
  eng::Ref<ComboJumpWin> self = this;
  auto potem = [self, piaty] {
    if (!self) return;
    if (piaty) {
      self->JestWszystkoo();
    } else {
      self->Zamknij();
    }
  };
  if (Pasek) {
    Tween4 = eng::Tween::ScaleLocal(*Pasek, eng::Vec3{punch, punch, 1}, piaty ? 0.6f : 1.0f)
                 .SetEase(eng::Ease::Punch)
                 .SetUnscaled()
                 .OnComplete(potem);
  } else {
    // Without a bar a timer of the same length takes its place, so the window still closes or
    // finishes its set.
    Tween4 = eng::Tween::Timer(piaty ? 0.6f : 1.0f, this).SetUnscaled().OnComplete(potem);
  }
  if (piaty) {
    RunLinks::SpamujNAgrodeZaSkok();
    // The flag is up only while this call runs, the release of the reward included; later readers
    // find it down.
    WszystkieZerbana = false;
  }
}

void ComboJumpWin::JestWszystkoo() {
  // This runs after each fifth jump, so the test first passes at 15, the third full set.
  if (RunLinks::PerfectJumps() > 14 && Achivments::instance) {
    Achivments::instance->Sprawdz("CrazyHops");
  }
  ZapalStars();
}

// The parts leave one after another: the bar from 0 to 0.2 s, the lower caption from 0.1 to 0.3 s,
// the head caption from 0.2 to 0.4 s. The head is last, so its end switches the window off.
void ComboJumpWin::Zamknij() {
  Tween3.Kill();
  Tween4.Kill();
  Tween2.Kill();
  Skala(Pasek.get(), 1);
  Skala(NapisDol.get(), 0.5f);
  Skala(NapisGowa.get(), 0.5f);
  eng::Ref<ComboJumpWin> self = this;
  if (NapisGowa) {
    Tween1 = eng::Tween::ScaleLocal(*NapisGowa, eng::Vec3{0, 0, 1}, 0.2f)
                 .SetEase(eng::Ease::QuadIn)
                 .SetDelay(0.2f)
                 .SetUnscaled()
                 .OnComplete([self] {
                   if (self) self->WylaczWcholere();
                 });
  } else {
    // 0.4 s equals the head caption's delay plus its shrink.
    Tween1 = eng::Tween::Timer(0.4f, this).SetUnscaled().OnComplete([self] {
      if (self) self->WylaczWcholere();
    });
  }
  if (NapisDol) {
    Tween2 =
        eng::Tween::ScaleLocal(*NapisDol, eng::Vec3{0, 0, 1}, 0.2f).SetDelay(0.1f).SetUnscaled();
  }
  if (Pasek) Tween3 = eng::Tween::ScaleLocal(*Pasek, eng::Vec3{0, 0, 1}, 0.2f).SetUnscaled();
}

void ComboJumpWin::NaKoniec() { Zamknij(); }

void ComboJumpWin::WylaczWcholere() {
  Wlaczone = false;
  gameObject().SetActive(false);
  // Closing shrank the parts to zero; they get a visible size back for the next opening.
  Skala(Pasek.get(), 1);
  Skala(NapisDol.get(), 1);
  Skala(NapisGowa.get(), 1);
}
