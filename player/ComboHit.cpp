#include "player/ComboHit.h"

#include <charconv>
#include <string>

#include "core/EffectService.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/PoolManager.h"
#include "platform/core/Random.h"
#include "platform/core/SpawnPool.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/tween/Tween.h"
#include "platform/ui/UILabel.h"

REGISTER_COMPONENT(ComboHit);

void ComboHit::Fields(eng::FieldVisitor& v) { v("Label", Label); }

namespace {

// The shortest text that reads back as the same number: 2.5 as "2.5", 3 as "3".
std::string Liczba(float f) {
  char buf[32];
  auto res = std::to_chars(buf, buf + sizeof buf, f);
  return std::string(buf, res.ptr);
}

}  // namespace

// Read while the pool is spawning it: the amount, place and target of its own request.
void ComboHit::OnEnable() {
  EffectService* m = EffectService::instance;
  if (!m) return;
  if (Label) Label->SetText("-" + Liczba(m->pola.GetHitAmmount));
  Poz = m->pola.PozCombo;
  target = m->pola.ObiektGetHit;
  transform().SetLocalScale({1, 1, 1});
  LastPoz = target ? target->position() : Poz;
  transform().SetPosition(m->PozNaGui(LastPoz, transform()));
  if (eng::Transform* l = Label ? &Label->transform() : nullptr) {
    l->SetLocalScale({0, 0, 0});
    l->SetLocalPosition({0, 0, 0});
    tween = eng::Tween::ScaleLocal(*l, eng::Vec3{1, 1, 1}, 2).SetEase(eng::Ease::ElasticOut);
    const float wznios = static_cast<float>(eng::Random::Range(50, 100));
    tween2 =
        eng::Tween::MoveLocal(*l, {0, wznios, 0}, 0.5f).SetEase(eng::Ease::QuadOut).SetRelative();
  }
  StartSequence(KoniecE());
}

eng::Sequence ComboHit::KoniecE() {
  co_await eng::WaitForSeconds(0.8);
  tween.Kill();
  if (Label) {
    tween = eng::Tween::ScaleLocal(Label->transform(), eng::Vec3{0, 0, 0}, 0.2f)
                .SetEase(eng::Ease::QuadIn);
  }
  co_await eng::WaitForSeconds(0.2);
  eng::SpawnPool* gui = eng::Pools().Get("GUI");
  if (gui && gui->IsSpawned(&gameObject())) {
    gui->Despawn(&gameObject());
  } else {
    gameObject().SetActive(false);
  }
}

// It follows what was hit while that exists, else stays where it last saw it.
void ComboHit::LateUpdate() {
  EffectService* m = EffectService::instance;
  if (!m) return;
  if (target) LastPoz = target->position();
  transform().SetPosition(m->PozNaGui(LastPoz, transform()));
}

void ComboHit::OnDisable() {
  tween.Kill();
  tween2.Kill();
}
