#pragma once
// Scales an object between two local scales (buttons that pop, windows that grow in).
#include "platform/core/Math.h"
#include "platform/ui/UITweener.h"

namespace eng {

class GameObject;

class TweenScale : public UITweener {
 public:
  Vec3 from{1, 1, 1};
  Vec3 to{1, 1, 1};

  void Fields(FieldVisitor& v) override;
  // Gets or adds the tweener on the object and plays it from the current value to
  // `to` over `seconds`.
  static TweenScale* Begin(GameObject* object, float seconds, Vec3 to);
  Vec3 value() const;
  void SetValue(Vec3 v);
  // Makes the current value the start (or the end) of the tween.
  void SetStartToCurrentValue() { from = value(); }
  void SetEndToCurrentValue() { to = value(); }

 protected:
  void OnUpdate(float factor, bool finished) override;
};

}  // namespace eng
