#include "frontend/BtnFreeRevive.h"

#include "core/EffectService.h"
#include "core/FlowLinks.h"
#include "director/AudioManager.h"
#include "director/DataCr.h"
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
  if (AudioManager* a = AudioManager::instance) {
    a->Audio1FromString("imp_r_4", eng::Random::Range(0.89f, 1.22f), 1);
    a->Audio2FromString("Splash", eng::Random::Range(0.89f, 1.22f), 1);
  }
  if (MyIronSource::instance)
    MyIronSource::instance->ShowRewardAds(MyIronSource::RewardType::Revive);
  if (DataCr::instance && DataCr::instance->InstDataKlas)
    DataCr::instance->InstDataKlas->IleRazyReviwe += 1;
  gameObject().SetActive(false);
}
