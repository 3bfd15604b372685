#pragma once
// The caption of a hit amount ("-2.5") that rises over the object hit and follows it.
// The amount is written with a point whatever the machine's locale. It runs on game
// time.
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Sequence.h"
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
  void LateUpdate() override;

 private:
  eng::Sequence KoniecE();
};
