/*
 * Each update copies the target's world x and z and lowers y by Odlegkosc; without a target the
 * shadow stays where it is.
 */
#include "world/FallowCien.h"

#include "platform/core/FieldVisitor.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"

REGISTER_COMPONENT(FallowCien);

void FallowCien::Fields(eng::FieldVisitor& v) {
  v("Target", Target);
  v("Odlegkosc", Odlegkosc);
}

void FallowCien::Update() {
  if (!Target) return;
  const eng::Vec3 t = Target->position();
  transform().SetPosition({t.x, t.y - Odlegkosc, t.z});
}
