/*
 * Filters each new collision by layer, then by impact speed; one that passes both splashes at the
 * body's own position, not at the contact point.
 */
#include "opponents/OnCollideBlood.h"

#include <cmath>

#include "core/EffectService.h"
#include "core/Layers.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/Collision2D.h"

REGISTER_COMPONENT(OnCollideBlood);

void OnCollideBlood::OnCollisionEnter2D(eng::Collision2D& c) {
  eng::GameObject* o = c.gameObject();
  if (!o) return;
  const int layer = o->layer();
  if (layer != Layers::Bricks.number && layer != Layers::Ground.number) return;
  // Only the length counts: (3, 4) gives 5 and no splash, (0, -7) gives 7 and one.
  eng::Vec2 v = c.relativeVelocity();
  if (std::sqrt(v.x * v.x + v.y * v.y) <= kPredkosc) return;
  if (EffectService* e = EffectService::instance)
    e->SplashPlamaSpam(transform().position(), eng::Random::Range(0.2f, 3.0f));
}
