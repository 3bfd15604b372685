#pragma once
// Fades a widget, or a panel with everything under it, between two alphas.
#include "platform/core/Math.h"
#include "platform/ui/UITweener.h"

namespace eng {

class GameObject;

class TweenAlpha : public UITweener {
 public:
  float from{1};
  float to{1};

  void Fields(FieldVisitor& v) override;
  // Gets or adds the tweener on the object and plays it from the current value to
  // `to` over `seconds`.
  static TweenAlpha* Begin(GameObject* object, float seconds, float to);
  float value() const;
  void SetValue(float v);
  // Makes the current value the start (or the end) of the tween.
  void SetStartToCurrentValue() { from = value(); }
  void SetEndToCurrentValue() { to = value(); }

 protected:
  void OnUpdate(float factor, bool finished) override;
};

}  // namespace eng
