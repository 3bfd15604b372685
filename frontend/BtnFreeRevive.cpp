#include "frontend/BtnFreeRevive.h"

#include "core/AudioLinks.h"
#include "core/EffectService.h"
#include "core/FlowLinks.h"
#include "core/PlayerData.h"
#include "core/ProfileLinks.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/TypeRegistry.h"
#include "services/MyIronSource.h"

REGISTER_COMPONENT(BtnFreeRevive);

// The revive itself comes with the video's reward.
void BtnFreeRevive::OnClick() {
  if (eng::Vec3 w; EffectService::instance && FlowLinks::PrzyciskWSwiecie(gameObject(), w)) {
    EffectService::instance->BubleSpam(w, 50);
    EffectService::instance->SkrawkiSpam({w.x, w.y, 0}, 20, {0, 1, 0, 1});
  }
  if (AudioLinks::JestAudioManager()) {
    AudioLinks::Audio1FromString("imp_r_4", eng::Random::Range(0.89f, 1.22f), 1);
    AudioLinks::Audio2FromString("Splash", eng::Random::Range(0.89f, 1.22f), 1);
  }
  if (MyIronSource::instance)
    MyIronSource::instance->ShowRewardAds(MyIronSource::RewardType::Revive);
  if (PlayerData* pd = ProfileLinks::InstDataKlas()) pd->IleRazyReviwe += 1;
  gameObject().SetActive(false);
}
