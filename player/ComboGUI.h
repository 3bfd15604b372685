#pragma once
// A kill caption that pops up over the place and goes, without flying into the
// interface. It runs on game time and stands over its world point every frame.
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Sequence.h"
#include "platform/tween/TweenHandle.h"

namespace eng {
class Transform;
}  // namespace eng

class ComboGUI : public eng::Component {
 public:
  eng::Ref<eng::Transform> Label;
  eng::Vec3 Poz;
  eng::TweenHandle tween, tween2;

  void Fields(eng::FieldVisitor& v) override;
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  eng::Sequence KoniecE();
};
