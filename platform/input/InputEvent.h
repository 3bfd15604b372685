#pragma once
// Raw input as the platform reports it, before the input layer turns it into touches,
// swipes and key presses. The window backend (or a test, or a scripted finger) pushes
// these; positions are logical screen pixels, origin bottom left, y up.
#include <cstdint>

#include "platform/core/Math.h"

namespace eng {

// Escape and the phone's back key both read as the back key. A, D, W and S steer like
// the arrows.
enum class InputKey : uint8_t {
  Unknown,
  Escape,
  Back,
  F11,
  Space,
  Left,
  Right,
  Up,
  Down,
  Enter,
  A,
  D,
  W,
  S,
  Count
};

struct InputEvent {
  enum class Kind : uint8_t { PointerDown, PointerMove, PointerUp, KeyDown, KeyUp, Quit };
  Kind kind = Kind::PointerMove;
  int pointerId = 0;  // the mouse is pointer 0; touch fingers count up from 1
  Vec2 position;
  InputKey key = InputKey::Unknown;

  static InputEvent Pointer(Kind kind, Vec2 position, int pointerId = 0) {
    InputEvent e;
    e.kind = kind;
    e.position = position;
    e.pointerId = pointerId;
    return e;
  }
  static InputEvent Key(Kind kind, InputKey key) {
    InputEvent e;
    e.kind = kind;
    e.key = key;
    return e;
  }
};

}  // namespace eng
