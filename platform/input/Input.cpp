/*
 * Wraps each injected touch or key in a raw event and queues it unchecked; an up for a finger that
 * is not down reports nothing when the queue is applied.
 */
#include "platform/input/Input.h"

namespace eng {

using Kind = InputEvent::Kind;

void Input::InjectDown(Vec2 screen, int finger) {
  Push(InputEvent::Pointer(Kind::PointerDown, screen, finger));
}
void Input::InjectMove(Vec2 screen, int finger) {
  Push(InputEvent::Pointer(Kind::PointerMove, screen, finger));
}
void Input::InjectUp(Vec2 screen, int finger) {
  Push(InputEvent::Pointer(Kind::PointerUp, screen, finger));
}
void Input::InjectKeyDown(InputKey key) { Push(InputEvent::Key(Kind::KeyDown, key)); }
void Input::InjectKeyUp(InputKey key) { Push(InputEvent::Key(Kind::KeyUp, key)); }

}  // namespace eng
