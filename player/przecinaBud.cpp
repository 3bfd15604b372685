/*
 * While its circle touches a building, leaves an eraser mark a little ahead each time it has moved
 * far enough from the last one. LastPlamaPoz carries that spacing from step to step.
 */
#include "player/przecinaBud.h"

#include "core/EffectService.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Physics2D.h"

REGISTER_COMPONENT(przecinaBud);

void przecinaBud::Fields(eng::FieldVisitor& v) {
  v("myKol", myKol);
  v("LayerBud", LayerBud);
}

void przecinaBud::FixedUpdate() {
  if (!myKol) return;
  const eng::Vec3 pos = transform().position();
  const float r = myKol->radius() * 0.5f;
  if (eng::Physics2D::OverlapCircleNonAlloc({pos.x, pos.y}, r * transform().localScale().x,
                                            KoliTemp, LayerBud) == 0) {
    return;
  }
  const eng::Vec3 p{pos.x + r, pos.y, pos.z};
  // Moving 0.2 a step, it marks, skips the step at 0.2 and marks again at 0.4.
  if ((p - LastPlamaPoz).magnitude() <= kOdstep) return;
  if (EffectService* e = EffectService::instance) e->SpamKasownik(p);
  LastPlamaPoz = p;
}
