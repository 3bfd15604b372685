#pragma once
// Makes the main camera draw the world over the sky camera's picture: after all
// updates it clears depth only and stands at depth -5, above the sky (-10) and below
// the interface.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace eng {
class Camera;
}  // namespace eng

class KamFix : public eng::Component {
 public:
  eng::Ref<eng::Camera> Kam;

  void Fields(eng::FieldVisitor& v) override;
  void LateUpdate() override;
};
