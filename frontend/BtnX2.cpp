/*
 * Asks for a rewarded video and hides the double-coins button straight away, without waiting for
 * the reward.
 */
#include "frontend/BtnX2.h"

#include "core/FlowLinks.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeRegistry.h"
#include "services/MyIronSource.h"

REGISTER_COMPONENT(BtnX2);

// The coins come with the video's reward.
void BtnX2::OnClick() {
  if (MyIronSource::instance)
    MyIronSource::instance->ShowRewardAds(MyIronSource::RewardType::DubleCoin);
  if (eng::GameObject* x2 = FlowLinks::BtnX2()) x2->SetActive(false);
}
