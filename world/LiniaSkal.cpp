#include "world/LiniaSkal.h"

#include <cmath>

#include "platform/core/FieldVisitor.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"

REGISTER_COMPONENT(LiniaSkal);

namespace {
constexpr float kRad2Deg = 57.29577951308232f;
// Closer than this the joints give no direction to point along.
constexpr float kBezKierunku = 1e-5f;
}  // namespace

void LiniaSkal::Fields(eng::FieldVisitor& v) {
  v("Zlacze1", Zlacze1);
  v("Zlacze2", Zlacze2);
  v("factor", factor);
  v("Odl", Odl);
}

void LiniaSkal::Update() {
  if (!Zlacze1 || !Zlacze2) return;
  const eng::Vec3 a = Zlacze1->position();
  const eng::Vec3 b = Zlacze2->position();
  const eng::Vec3 d = b - a;
  Odl = d.magnitude();
  transform().SetPosition((a + b) * 0.5f);
  // The up axis along the line; the angle of up is the line's angle less a quarter turn.
  if (Odl > kBezKierunku) transform().SetEulerAngles({0, 0, std::atan2(d.y, d.x) * kRad2Deg - 90});
  eng::Vec3 s = transform().localScale();
  s.y = Odl * factor;
  transform().SetLocalScale(s);
}
