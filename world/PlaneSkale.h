#pragma once
// Fits a backdrop quad to a camera's view once, when first active.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace eng {
class Camera;
}  // namespace eng

class PlaneSkale : public eng::Component {
 public:
  eng::Ref<eng::Camera> Kam;
  float Iloraz = 2;

  void Fields(eng::FieldVisitor& v) override;
  void Awake() override;
};
