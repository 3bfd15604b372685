/*
 * Plays a pickup's caption from one request held in the effect service. OnEnable picks the
 * picture, places the root over the pickup and starts the label's pop and rise; KoniecE then
 * shrinks the label and returns the object to its pool. The root carries the place and the label
 * the animation, so neither disturbs the other.
 */
#include "player/ComboEfekt.h"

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

REGISTER_COMPONENT(ComboEfekt);

void ComboEfekt::Fields(eng::FieldVisitor& v) {
  v("Label", Label);
  v("RodzajeObj", RodzajeObj);
}

namespace {

// The result is an index into RodzajeObj, so the two orders must stay the same; -1 stands for an
// unknown kind.
int KtoryObrazek(const std::string& rodzaj) {
  if (rodzaj == "ExtraLife") return 0;
  if (rodzaj == "Magnes") return 1;
  if (rodzaj == "20_Coins") return 2;
  return -1;
}

}  // namespace

// Read while the pool is spawning it: the kind, place and target of its own request.
void ComboEfekt::OnEnable() {
  EffectService* m = EffectService::instance;
  if (!m) return;
  // Any other kind leaves the pictures as they were.
  if (int k = KtoryObrazek(m->pola.RodzajEfektu); k >= 0) {
    for (size_t i = 0; i < RodzajeObj.size(); ++i) {
      if (RodzajeObj[i]) RodzajeObj[i]->SetActive(static_cast<int>(i) == k);
    }
  }
  Poz = m->pola.PozCombo;
  target = m->pola.ObiektGetHit;
  transform().SetLocalScale({1, 1, 1});
  // The pickup's own position wins; the requested point serves when there is no target.
  LastPoz = target ? target->position() : Poz;
  transform().SetPosition(m->PozNaGui(LastPoz, transform()));
  if (!Label) return;
  Label->SetLocalScale({0, 0, 0});
  // The rise below is relative, so a reused label would otherwise start from the height its last
  // rise reached.
  Label->SetLocalPosition({0, 0, 0});
  tween = eng::Tween::ScaleLocal(*Label, eng::Vec3{0.5f, 0.5f, 0.5f}, 1.5f)
              .SetEase(eng::Ease::ElasticOut);
  const float wznios = static_cast<float>(eng::Random::Range(50, 100));
  tween2 =
      eng::Tween::MoveLocal(*Label, {0, wznios, 0}, 0.5f).SetEase(eng::Ease::QuadOut).SetRelative();
  StartSequence(KoniecE());
}

eng::Sequence ComboEfekt::KoniecE() {
  co_await eng::WaitForSeconds(1.3);
  // The pop lasts 1.5 s but is stopped at 1.3 s; left running, it would fight the shrink over the
  // same scale.
  tween.Kill();
  if (Label) {
    tween = eng::Tween::ScaleLocal(*Label, eng::Vec3{0, 0, 0}, 0.1f).SetEase(eng::Ease::QuadIn);
  }
  // Twice the length of the shrink, so the label is gone before the object is put away, 1.5 s
  // after the start.
  co_await eng::WaitForSeconds(0.2);
  eng::SpawnPool* gui = eng::Pools().Get("GUI");
  if (gui && gui->IsSpawned(&gameObject())) {
    gui->Despawn(&gameObject());
  } else {
    gameObject().SetActive(false);
  }
}

void ComboEfekt::OnDisable() {
  tween.Kill();
  tween2.Kill();
}
