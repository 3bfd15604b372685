#include "frontend/BtnRevive.h"

#include "core/AudioLinks.h"
#include "core/HubLinks.h"
#include "core/RunLinks.h"
#include "frontend/Revive_PopUp.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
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
  Revive_PopUp::EfektPrzycisku(gameObject());
  if (Revive_PopUp::instance) Revive_PopUp::instance->KupioneRevive();
}
