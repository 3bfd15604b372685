#include "frontend/Revive_PopUp.h"

#include "core/AudioLinks.h"
#include "core/EffectService.h"
#include "core/FlowLinks.h"
#include "core/HubLinks.h"
#include "core/RunLinks.h"
#include "platform/core/Engine.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/TypeRegistry.h"

REGISTER_COMPONENT(Revive_PopUp);

void Revive_PopUp::Fields(eng::FieldVisitor& v) { v("BtnRevive", BtnRevive); }

void Revive_PopUp::Methods(eng::MethodTable& t) {
  t.Add("KupioneRevive", &Revive_PopUp::KupioneRevive);
  t.Add("ZakonczGre", &Revive_PopUp::ZakonczGre);
}

void Revive_PopUp::Awake() {
  instance = this;
  const bool stac = RunLinks::JestInventory() && RunLinks::TotalCoin() >= kCenaRevive;
  if (BtnRevive) BtnRevive->SetActive(stac);
}

void Revive_PopUp::OnDestroy() {
  if (instance.get() == this) instance = nullptr;
}

void Revive_PopUp::KupioneRevive() {
  HubLinks::WyjscieZGry();
  eng::Destroy(&gameObject());
}

void Revive_PopUp::ZakonczGre() {
  eng::Destroy(&gameObject());
  if (HubLinks::JestHub()) {
    HubLinks::WyjscieZGry();
  } else {
    eng::Log::Warning("Revive_PopUp: no run hub to end the run");
  }
}

void Revive_PopUp::EfektPrzycisku(eng::GameObject& przycisk) {
  if (eng::Vec3 w; EffectService::instance && FlowLinks::PrzyciskWSwiecie(przycisk, w)) {
    EffectService::instance->BubleSpam(w, 50);
    EffectService::instance->SkrawkiSpam({w.x, w.y, 0}, 20, {0, 1, 0, 1});
  }
  if (AudioLinks::JestAudioManager()) {
    AudioLinks::Audio1FromString("imp_r_4", eng::Random::Range(0.89f, 1.22f), 1);
    AudioLinks::Audio2FromString("Splash", eng::Random::Range(0.89f, 1.22f), 1);
  }
}
