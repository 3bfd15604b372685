#pragma once
// Raw input as the platform reports it, before the input layer turns it into touches,
// swipes and key presses. The window backend (or a test, or a scripted finger) pushes
// these; positions are logical screen pixels, origin bottom left, y up.
#include <cstdint>

#include "platform/core/Math.h"

namespace eng {

enum class InputKey : uint8_t { Unknown, Escape, Back, F11, Space, Left, Right, Up, Down, Enter };

struct InputEvent {
  enum class Kind : uint8_t { PointerDown, PointerMove, PointerUp, KeyDown, KeyUp, Quit };
  Kind kind = Kind::PointerMove;
  int pointerId = 0;  // the mouse is pointer 0; touch fingers count up from 1
  Vec2 position;
  InputKey key = InputKey::Unknown;
};

}  // namespace eng
