#pragma once
// A building cutter that drives itself: it moves along its own right at `Speed` and
// stamps eraser marks close together wherever it runs through a building.
#include <array>

#include "platform/core/Component.h"
#include "platform/core/LayerMask.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace eng {
class CircleCollider2D;
class Collider2D;
class Rigidbody2D;
}  // namespace eng

class PiskGodzilli : public eng::Component {
 public:
  static constexpr float kOdstep = 0.1f;  // between marks

  eng::Ref<eng::Rigidbody2D> Rig;
  float Speed = 0;
  eng::Vec3 LastPlamaPoz;
  eng::Ref<eng::CircleCollider2D> myKol;
  std::array<eng::Collider2D*, 1> KoliTemp{};
  eng::LayerMask ZiemiaLayer;
  int Slady = 0;  // marks stamped, for the checks

  void Fields(eng::FieldVisitor& v) override;
  void Awake() override;
  void FixedUpdate() override;
};
