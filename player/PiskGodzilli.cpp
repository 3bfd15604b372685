/*
 * Drives the body by velocity once per physics step and probes the single point under its centre,
 * stamping a mark only when the collider found is on the buildings layer.
 */
#include "player/PiskGodzilli.h"

#include "core/EffectService.h"
#include "core/Layers.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"

REGISTER_COMPONENT(PiskGodzilli);

void PiskGodzilli::Fields(eng::FieldVisitor& v) {
  v("Rig", Rig);
  v("Speed", Speed);
  v("myKol", myKol);
  v("ZiemiaLayer", ZiemiaLayer);
}

void PiskGodzilli::Awake() {
  if (!Rig) Rig = gameObject().GetComponent<eng::Rigidbody2D>();
}

void PiskGodzilli::FixedUpdate() {
  const eng::Vec3 w = transform().right();
  if (Rig) Rig->SetVelocity(eng::Vec2{w.x, w.y} * Speed);
  const eng::Vec3 p = transform().position();
  if (eng::Physics2D::OverlapPointNonAlloc({p.x, p.y}, KoliTemp, ZiemiaLayer) == 0) return;
  if (!KoliTemp[0] || KoliTemp[0]->gameObject().layer() != Layers::Buildings.number) return;
  // Spacing is measured from the last stamp, not the last step: with kOdstep 0.1 and 0.04 moved
  // per step, a mark lands on every third step.
  if ((p - LastPlamaPoz).magnitude() <= kOdstep) return;
  ++Slady;
  if (EffectService* e = EffectService::instance) e->SpamKasownik(p);
  LastPlamaPoz = p;
}
