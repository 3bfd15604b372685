#pragma once
// Tints a widget between two colours, alpha included.
#include "platform/core/Math.h"
#include "platform/ui/UITweener.h"

namespace eng {

class GameObject;

class TweenColor : public UITweener {
 public:
  Color from{Color::white()};
  Color to{Color::white()};

  void Fields(FieldVisitor& v) override;
  // Gets or adds the tweener on the object and plays it from the current value to
  // `to` over `seconds`.
  static TweenColor* Begin(GameObject* object, float seconds, Color to);
  Color value() const;
  void SetValue(Color v);
  // Makes the current value the start (or the end) of the tween.
  void SetStartToCurrentValue() { from = value(); }
  void SetEndToCurrentValue() { to = value(); }

 protected:
  void OnUpdate(float factor, bool finished) override;
};

}  // namespace eng
