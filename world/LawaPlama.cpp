/*
 * Runs a fading sequence from each enable: it refills Life, then every half second lowers it, sets
 * the sprite's alpha to the share left and puffs smoke, until Life runs out and the object is
 * despawned.
 */
#include "world/LawaPlama.h"

#include "core/EffectService.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/PoolManager.h"
#include "platform/core/SpawnPool.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/Renderer.h"

REGISTER_COMPONENT(LawaPlama);

void LawaPlama::Fields(eng::FieldVisitor& v) {
  v("Sprajt", Sprajt);
  v("LifeTime", LifeTime);
  v("Kol", Kol);
}

void LawaPlama::OnEnable() { StartSequence(ZanikE()); }

eng::Sequence LawaPlama::ZanikE() {
  Life = LifeTime;
  // A puddle used before had its collider switched off near the end of that life.
  if (Kol) Kol->SetEnabled(true);
  for (;;) {
    if (Life <= 0 || !gameObject().activeInHierarchy()) {
      if (eng::SpawnPool* p = eng::Pools().Get("P")) p->Despawn(&gameObject());
      co_return;
    }
    // With LifeTime 2 this makes about ten passes of 0.5 s.
    Life -= 0.2f;
    float udzial = LifeTime > 0 ? Life / LifeTime : 0;
    if (Sprajt) Sprajt->color.a = udzial;
    if (EffectService* e = EffectService::instance) {
      e->DymSpam(transform().position(), 1, 3, {0, 1, 0, 1});
    }
    if (Kol && udzial < 0.3f) Kol->SetEnabled(false);
    co_await eng::WaitForSeconds(0.5);
  }
}
