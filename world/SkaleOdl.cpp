/*
 * Copies a marker's height into its own vertical scale every frame.
 */
#include "world/SkaleOdl.h"

#include <cmath>

#include "platform/core/FieldVisitor.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"

REGISTER_COMPONENT(SkaleOdl);

void SkaleOdl::Fields(eng::FieldVisitor& v) { v("Target2", Target2); }

void SkaleOdl::Update() {
  if (!Target2) return;
  eng::Vec3 s = transform().localScale();
  // A local y of -3 gives scale 3; x and z stay.
  s.y = std::fabs(Target2->localPosition().y);
  transform().SetLocalScale(s);
}
