#pragma once
// The box where an interface object takes touches, like a 2D box collider on a widget:
// a touch that starts inside it belongs to the interface and never reaches the world.
// Buttons and toggles get one if they have none; alone, it blocks (the dark sprite
// behind a window). A zero size follows the widget on the same object. Switch it off
// (SetEnabled) to let touches through.
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace eng {

class UIHitArea : public Component {
 public:
  Vec2 center;
  Vec2 size;      // zero: the widget's rectangle
  int depth = 0;  // order among hit areas when the object has no widget

  ~UIHitArea() override;
  void Fields(FieldVisitor& v) override;
  void OnEnable() override;
  void OnDisable() override;

  bool Contains(Vec2 screen) const;
  // Higher is nearer the player: the widget's draw order, else panel and own depth.
  int order() const;

 private:
  bool registered_ = false;
};

}  // namespace eng
