#pragma once
// The caption of a picked-up extra life, magnet or coin bag: its picture pops up over the
// pickup and goes.
// It is placed once, where the pickup was, and runs on game time: slow motion slows it.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Sequence.h"
#include "platform/tween/TweenHandle.h"

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

class ComboEfekt : public eng::Component {
 public:
  eng::Ref<eng::Transform> Label;
  // Shown for "ExtraLife", "Magnes" and "20_Coins", in that order.
  std::vector<eng::Ref<eng::GameObject>> RodzajeObj;
  eng::Ref<eng::Transform> target;
  eng::Vec3 Poz, LastPoz;
  eng::TweenHandle tween, tween2;

  void Fields(eng::FieldVisitor& v) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  eng::Sequence KoniecE();
};
