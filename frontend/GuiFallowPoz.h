#pragma once
// Keeps an interface object (the menu's start and settings buttons) over a world
// point: the castle's logo anchor or its settings holder.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace eng {
class Transform;
class UIFollowTarget;
}  // namespace eng

class GuiFallowPoz : public eng::Component {
 public:
  eng::Ref<eng::Transform> Target;

  void Fields(eng::FieldVisitor& v) override;
  void Awake() override;
  void LateUpdate() override;

 private:
  eng::Ref<eng::UIFollowTarget> follow_;
};
