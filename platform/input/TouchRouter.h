#pragma once
// The interface's side of touch routing. The input layer offers every new touch to the
// interface first; a touch it takes (it began over a button or another hit area) is the
// interface's until it ends and the world's listeners never hear of it.
#include "platform/core/Math.h"

namespace eng {

class TouchRouter {
 public:
  virtual ~TouchRouter() = default;
  // True when the interface takes this touch.
  virtual bool TouchBegan(int finger, Vec2 screen) = 0;
  virtual void TouchMoved(int finger, Vec2 screen) = 0;
  virtual void TouchEnded(int finger, Vec2 screen) = 0;
  // The mouse moved with no button down (hover colours).
  virtual void Hover(Vec2 /*screen*/) {}
};

}  // namespace eng
