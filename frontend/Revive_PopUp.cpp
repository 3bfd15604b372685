/*
 * Runs the timed revive offer. Awake lays the buttons out by whether a rewarded video is ready,
 * and Start begins the countdown, which ends in ZakonczGre unless KupioneRevive has taken the
 * offer away first. Both ways out destroy the object, and OnDisable stops the clock's tween.
 */
#include "frontend/Revive_PopUp.h"

#include "core/AudioLinks.h"
#include "core/EffectService.h"
#include "core/FlowLinks.h"
#include "core/HubLinks.h"
#include "core/RunCounters.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/RunSummary.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/tween/Tween.h"
#include "platform/ui/UILabel.h"
#include "services/MyIronSource.h"

REGISTER_COMPONENT(Revive_PopUp);

void Revive_PopUp::Fields(eng::FieldVisitor& v) {
  v("Time", Time);
  v("TextZegar", TextZegar);
  v("CykAudio", CykAudio);
  v("BtnReviveN", BtnReviveN);
  v("BtnReviveAds", BtnReviveAds);
  v("Zegra", Zegra);
}

void Revive_PopUp::Methods(eng::MethodTable& t) {
  t.Add("KupioneRevive", &Revive_PopUp::KupioneRevive);
  t.Add("ZakonczGre", &Revive_PopUp::ZakonczGre);
}

std::string Revive_PopUp::TekstZegara(int time) {
  // The minute is fixed at 0, so the text suits values from 0 to 59; 75 would read "0:75".
  return (time >= 10 ? "0:" : "0:0") + std::to_string(time);
}

void Revive_PopUp::Awake() {
  instance = this;
  eng::RunSummary::Add(RunCounters::ReviveOffers, 1);
  // A missing ad service counts as no video, which leads to the layout without the video button.
  const bool wideo = MyIronSource::instance && MyIronSource::instance->isRewardedVideoAvailable();
  if (wideo) return;
  // Without a video the coin button and the clock take the middle.
  if (BtnReviveN) {
    eng::Vec3 p = BtnReviveN->localPosition();
    BtnReviveN->SetLocalPosition({0, p.y, p.z});
  }
  if (BtnReviveAds) BtnReviveAds->gameObject().SetActive(false);
  if (Zegra) Zegra->SetLocalPosition({Zegra->localPosition().x, 160, 0});
}

void Revive_PopUp::Start() { StartSequence(Odliczaj()); }

// Game time, which runs at full speed after a death.
eng::Sequence Revive_PopUp::Odliczaj() {
  // One count lasts half a second, so from 10 the offer closes about 1 + 10 × 0.5 = 6 seconds of
  // game time after Start.
  co_await eng::WaitForSeconds(1);
  while (Time > 0) {
    if (TextZegar) {
      TextZegar->SetText(TekstZegara(Time));
      // The old punch is dropped and the scale put back to 1 first; a punch cut short would
      // otherwise leave the label enlarged and the next one would start from there. At 0.49 s a
      // punch fits inside the 0.5 s wait.
      Tween.Kill();
      TextZegar->transform().SetLocalScale({1, 1, 1});
      Tween = eng::Tween::ScaleLocal(TextZegar->transform(), {1.2f, 1.2f, 1.2f}, 0.49f)
                  .SetEase(eng::Ease::Punch);
    }
    AudioLinks::Audio3FromString(CykAudio, 1, 1);
    co_await eng::WaitForSeconds(0.5);
    Time -= 1;
  }
  ZakonczGre();
}

void Revive_PopUp::OnDisable() { Tween.Kill(); }

void Revive_PopUp::KupioneRevive() {
  HubLinks::WyjscieZGry();
  eng::Destroy(&gameObject());
}

void Revive_PopUp::ZakonczGre() {
  // Counted here and not in the countdown, so an end called by name through the method table is
  // counted too.
  eng::RunSummary::Add(RunCounters::ReviveExpired, 1);
  eng::Destroy(&gameObject());
  if (HubLinks::JestHub()) {
    HubLinks::WyjscieZGry();
  } else {
    eng::Log::Warning("Revive_PopUp: no run hub to end the run");
  }
}

void Revive_PopUp::EfektPrzycisku(eng::GameObject& przycisk) {
  // PrzyciskWSwiecie fills w, which is used only when the call succeeds; without a world position
  // the sounds still play.
  if (eng::Vec3 w; EffectService::instance && FlowLinks::PrzyciskWSwiecie(przycisk, w)) {
    EffectService::instance->BubleSpam(w, 50);
    EffectService::instance->SkrawkiSpam({w.x, w.y, 0}, 20, {0, 1, 0, 1});
  }
  if (AudioLinks::JestAudioManager()) {
    AudioLinks::Audio1FromString("imp_r_4", eng::Random::Range(0.89f, 1.22f), 1);
    AudioLinks::Audio2FromString("Splash", eng::Random::Range(0.89f, 1.22f), 1);
  }
}
