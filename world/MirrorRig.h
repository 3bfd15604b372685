#pragma once
// A body dragged along to another object's place, step by step.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace eng {
class Rigidbody2D;
}  // namespace eng

class MirrorRig : public eng::Component {
 public:
  eng::Ref<eng::Rigidbody2D> Rig;
  eng::Ref<eng::Transform> Target;

  void Fields(eng::FieldVisitor& v) override;
  void FixedUpdate() override;
};
