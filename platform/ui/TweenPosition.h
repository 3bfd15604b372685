#pragma once
// Moves an interface object between two local positions (or world positions).
#include "platform/core/Math.h"
#include "platform/ui/UITweener.h"

namespace eng {

class GameObject;

class TweenPosition : public UITweener {
 public:
  Vec3 from;
  Vec3 to;
  bool worldSpace = false;

  void Fields(FieldVisitor& v) override;
  // Gets or adds the tweener on the object and plays it from the current value to
  // `to` over `seconds`.
  static TweenPosition* Begin(GameObject* object, float seconds, Vec3 to);
  Vec3 value() const;
  void SetValue(Vec3 v);
  // Makes the current value the start (or the end) of the tween.
  void SetStartToCurrentValue() { from = value(); }
  void SetEndToCurrentValue() { to = value(); }

 protected:
  void OnUpdate(float factor, bool finished) override;
};

}  // namespace eng
