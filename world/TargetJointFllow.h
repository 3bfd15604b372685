#pragma once
// A body pulled by its target joint toward another body, and turned as that body is.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace eng {
class Rigidbody2D;
class TargetJoint2D;
}  // namespace eng

class TargetJointFllow : public eng::Component {
 public:
  eng::Ref<eng::TargetJoint2D> TargJointToFallow;
  eng::Ref<eng::Rigidbody2D> Rig;
  eng::Ref<eng::Rigidbody2D> Target;

  void Fields(eng::FieldVisitor& v) override;
  void FixedUpdate() override;
};
