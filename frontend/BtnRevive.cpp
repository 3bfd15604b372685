#include "frontend/BtnRevive.h"

#include "core/AudioLinks.h"
#include "core/EffectService.h"
#include "core/FlowLinks.h"
#include "core/HubLinks.h"
#include "core/RunLinks.h"
#include "frontend/Revive_PopUp.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/TypeRegistry.h"

REGISTER_COMPONENT(BtnRevive);

void BtnRevive::OnClick() {
  if (!RunLinks::JestInventory() || RunLinks::TotalCoin() < Revive_PopUp::kCenaRevive ||
      !HubLinks::JestHub()) {
    eng::Log::Warning("BtnRevive: not enough coins for a revive");
    return;
  }
  AudioLinks::Audio4FromString("Cash", 1, 1);
  HubLinks::DodajRevive();
  RunLinks::SetTotalCoin(RunLinks::TotalCoin() - Revive_PopUp::kCenaRevive);
  if (eng::Vec3 w; EffectService::instance && FlowLinks::PrzyciskWSwiecie(gameObject(), w)) {
    EffectService::instance->BubleSpam(w, 50);
    EffectService::instance->SkrawkiSpam({w.x, w.y, 0}, 20, {0, 1, 0, 1});
  }
  if (AudioLinks::JestAudioManager()) {
    AudioLinks::Audio1FromString("imp_r_4", eng::Random::Range(0.89f, 1.22f), 1);
    AudioLinks::Audio2FromString("Splash", eng::Random::Range(0.89f, 1.22f), 1);
  }
  if (Revive_PopUp::instance) Revive_PopUp::instance->KupioneRevive();
}
