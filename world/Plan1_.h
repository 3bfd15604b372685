#pragma once
// Pins its object to the height of a marker (the haze band under the far layers
// follows the camera's height), keeping its own x, at z 0; every physics step.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace eng {
class Transform;
}  // namespace eng

class Plan1_ : public eng::Component {
 public:
  eng::Ref<eng::Transform> KamPoz;

  void Fields(eng::FieldVisitor& v) override;
  void FixedUpdate() override;
};
