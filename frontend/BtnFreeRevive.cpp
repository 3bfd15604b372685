/*
 * A click plays the press effect, asks for the rewarded video, counts the use in the profile and
 * hides the button.
 */
#include "frontend/BtnFreeRevive.h"

#include "core/PlayerData.h"
#include "core/ProfileLinks.h"
#include "frontend/Revive_PopUp.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeRegistry.h"
#include "services/MyIronSource.h"

REGISTER_COMPONENT(BtnFreeRevive);

// The revive itself comes with the video's reward.
void BtnFreeRevive::OnClick() {
  Revive_PopUp::EfektPrzycisku(gameObject());
  if (MyIronSource::instance)
    MyIronSource::instance->ShowRewardAds(MyIronSource::RewardType::Revive);
  // Counted at the click, whether or not the video's reward follows.
  if (PlayerData* pd = ProfileLinks::InstDataKlas()) pd->IleRazyReviwe += 1;
  gameObject().SetActive(false);
}
