/*
 * Awake measures the sideways offset once, and Update reapplies it to the wheel's current local
 * position and copies its world turn.
 */
#include "world/FallowWhill.h"

#include "platform/core/FieldVisitor.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"

REGISTER_COMPONENT(FallowWhill);

void FallowWhill::Fields(eng::FieldVisitor& v) {
  v("trans", trans);
  v("FaloowTrans", FaloowTrans);
  v("OddestX", OddestX);
}

void FallowWhill::Awake() {
  if (!trans) trans = &transform();
  // Both positions are local, so the offset makes sense only under a common parent. It replaces
  // any value from the data.
  if (FaloowTrans) OddestX = trans->localPosition().x - FaloowTrans->localPosition().x;
}

void FallowWhill::Update() {
  if (!trans || !FaloowTrans) return;
  const eng::Vec3 f = FaloowTrans->localPosition();
  trans->SetLocalPosition({f.x + OddestX, f.y, 0});
  trans->SetEulerAngles({0, 0, FaloowTrans->eulerAngles().z});
}
