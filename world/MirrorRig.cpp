/*
 * Sends the body to the target's x and y through MovePosition in each physics step, passing on
 * neither depth nor rotation.
 */
#include "world/MirrorRig.h"

#include "platform/core/FieldVisitor.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/Rigidbody2D.h"

REGISTER_COMPONENT(MirrorRig);

void MirrorRig::Fields(eng::FieldVisitor& v) {
  v("Rig", Rig);
  v("Target", Target);
}

void MirrorRig::FixedUpdate() {
  if (!Rig || !Target) return;
  const eng::Vec3 p = Target->position();
  Rig->MovePosition({p.x, p.y});
}
