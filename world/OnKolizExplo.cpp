/*
 * Turns a collision into a one-time blast and then hands the object back to the world pool.
 */
#include "world/OnKolizExplo.h"

#include "core/EffectService.h"
#include "core/HubLinks.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "world/PomocnikEfektow.h"

REGISTER_COMPONENT(OnKolizExplo);

void OnKolizExplo::OnCollisionEnter2D(eng::Collision2D&) {
  if (!isActiveAndEnabled()) return;
  PomocnikEfektow::Graj(HubLinks::ExploAudio(), 4, 1);
  const eng::Vec3 p = transform().position();
  if (EffectService* e = EffectService::instance) {
    e->ExplodSpamSmall(p);
    e->SkrawkiSpam(p, 10, {1, 0, 0, 1});
    e->BubleSpam(p, 15);
  }
  // Despawning comes last, after the position has been used; with no world pool the object simply
  // stays.
  if (eng::SpawnPool* pool = PomocnikEfektow::WorldPool()) pool->Despawn(&gameObject());
}
