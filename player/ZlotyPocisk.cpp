/*
 * Bursts on the first collision, whatever it hits, and then leaves play. Wybuchl lets only one
 * contact set off the blast, and OnEnable clears it for the next use of a pooled shot.
 */
#include "player/ZlotyPocisk.h"

#include "core/EffectService.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/PoolManager.h"
#include "platform/core/SpawnPool.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"

REGISTER_COMPONENT(ZlotyPocisk);

void ZlotyPocisk::Fields(eng::FieldVisitor& v) { v("Wielkosc", Wielkosc); }

void ZlotyPocisk::OnEnable() { Wybuchl = false; }

void ZlotyPocisk::OnCollisionEnter2D(eng::Collision2D&) {
  if (Wybuchl) return;
  Wybuchl = true;
  if (EffectService* fx = EffectService::instance) {
    fx->ExplodSpamSmall(transform().position());
    fx->BombaSpam(transform().position(), Wielkosc, 0.2f);
  }
  eng::SpawnPool* pool = eng::Pools().Get("P");
  if (pool && pool->IsSpawned(&gameObject())) {
    pool->Despawn(&gameObject());
  } else {
    // Reached when there is no pool or the shot was placed without it.
    gameObject().SetActive(false);
  }
}
