#pragma once
// Keeps the horizon glow a quarter of the way up the sky camera's view, whatever the
// camera does; its own z stays.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace eng {
class Camera;
class Transform;
}  // namespace eng

class Glow : public eng::Component {
 public:
  eng::Ref<eng::Transform> tran;
  eng::Ref<eng::Camera> Kam;

  void Fields(eng::FieldVisitor& v) override;
  void Update() override;
};
