#pragma once
// The caption of a hit amount ("-2.5") that rises over the object hit and follows it.
//
// For now it takes its amount, place and target from the run hub when it is enabled and
// stands there; the pop, the rise and the following come with the combos.
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/tween/TweenHandle.h"

namespace eng {
class Transform;
class UILabel;
}  // namespace eng

class ComboHit : public eng::Component {
 public:
  eng::Ref<eng::UILabel> Label;
  eng::Ref<eng::Transform> target;
  eng::Vec3 Poz, LastPoz;
  eng::TweenHandle tween, tween2;

  void Fields(eng::FieldVisitor& v) override;
  void OnEnable() override;
  void OnDisable() override;
};
