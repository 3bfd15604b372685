/*
 * Sells a revive for coins. A click without enough coins plays a sound and stops; otherwise the
 * revive is booked, the coins are taken, the button hides and the offer window is told.
 */
#include "frontend/BtnRevive.h"

#include "core/AudioLinks.h"
#include "core/HubLinks.h"
#include "core/RunCounters.h"
#include "core/RunLinks.h"
#include "frontend/Revive_PopUp.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/RunSummary.h"
#include "platform/core/TypeRegistry.h"

REGISTER_COMPONENT(BtnRevive);

void BtnRevive::Fields(eng::FieldVisitor& v) {
  v("AudioKupiony", AudioKupiony);
  v("AudioBrakKasy", AudioBrakKasy);
}

void BtnRevive::OnClick() {
  // Holding exactly the price is enough: 500 coins buy the revive and leave 0.
  if (RunLinks::TotalCoin() < Revive_PopUp::kCenaRevive) {
    AudioLinks::Audio4FromString(AudioBrakKasy, 1, 1);
    return;
  }
  AudioLinks::Audio4FromString(AudioKupiony, 1, 1);
  HubLinks::DodajRevive();
  RunLinks::SetTotalCoin(RunLinks::TotalCoin() - Revive_PopUp::kCenaRevive);
  // Counts the purchase, not the coins spent.
  eng::RunSummary::Add(RunCounters::ReviveCoins, 1);
  eng::GameObject& ja = gameObject();
  Revive_PopUp::EfektPrzycisku(ja);
  ja.SetActive(false);
  if (Revive_PopUp::instance) Revive_PopUp::instance->KupioneRevive();
}
