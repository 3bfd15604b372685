#pragma once
// A building cutter: while it passes through a building it leaves eraser marks 0.3
// apart, so a small dragon cuts its own way through walls.
#include <array>

#include "core/Layers.h"
#include "platform/core/Component.h"
#include "platform/core/LayerMask.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace eng {
class CircleCollider2D;
class Collider2D;
}  // namespace eng

class przecinaBud : public eng::Component {
 public:
  eng::Ref<eng::CircleCollider2D> myKol;
  eng::Vec3 LastPlamaPoz;
  eng::LayerMask LayerBud = Layers::Buildings;
  std::array<eng::Collider2D*, 1> KoliTemp{};
  static constexpr float kOdstep = 0.3f;

  void Fields(eng::FieldVisitor& v) override;
  void FixedUpdate() override;
};
