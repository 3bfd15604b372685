#pragma once
// What a touch listener is told: where the finger is, where it started, and for swipes
// the direction. Positions are logical screen pixels, origin bottom left, y up.
#include "platform/core/Math.h"

namespace eng {

// The numbers are the game's: Left 1, Right 2.
enum class SwipeDirection : int { None = 0, Left = 1, Right = 2, Up = 3, Down = 4 };

struct Gesture {
  int fingerIndex = 0;  // 0 the mouse, 1 and up touch fingers
  Vec2 position;
  Vec2 startPosition;
  Vec2 deltaPosition;  // since the previous report of this touch
  Vec2 swipeVector;    // from the start to now
  float swipeLength = 0;
  SwipeDirection swipe = SwipeDirection::None;
  float actionTime = 0;  // real seconds since the touch started
};

// The dominant axis of the movement decides; no movement is no direction.
inline SwipeDirection SwipeDirectionOf(Vec2 v) {
  if (v.x == 0 && v.y == 0) return SwipeDirection::None;
  if (std::fabs(v.x) >= std::fabs(v.y))
    return v.x < 0 ? SwipeDirection::Left : SwipeDirection::Right;
  return v.y < 0 ? SwipeDirection::Down : SwipeDirection::Up;
}

}  // namespace eng
