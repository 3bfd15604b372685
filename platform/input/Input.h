#pragma once
// Game-facing calls on the engine's input, in the usual engine style:
//   if (Input::GetKeyUp(InputKey::Escape)) ...      // the back key was released
//   Input::OnTouchStart().Add(this, &Joystick::OnTouchStart); // in OnEnable
// and the injection calls tests and tools use in place of a window.
#include <string_view>

#include "platform/input/InputSystem.h"

namespace eng {

class Input {
 public:
  static InputSystem& system() { return InputSystem::Get(); }

  static void Push(const InputEvent& e) { system().Push(e); }
  // Injection: the same events the window would push, applied next input phase.
  static void InjectDown(Vec2 screen, int finger = 0);
  static void InjectMove(Vec2 screen, int finger = 0);
  static void InjectUp(Vec2 screen, int finger = 0);
  static void InjectKeyDown(InputKey key);
  static void InjectKeyUp(InputKey key);

  static bool GetKey(InputKey k) { return system().GetKey(k); }
  static bool GetKeyDown(InputKey k) { return system().GetKeyDown(k); }
  static bool GetKeyUp(InputKey k) { return system().GetKeyUp(k); }
  static bool BackReleased() { return system().BackReleased(); }
  static float GetAxis(std::string_view name) { return system().GetAxis(name); }
  static float GetAxisRaw(std::string_view name) { return system().GetAxisRaw(name); }
  static bool GetMouseButton(int b) { return system().GetMouseButton(b); }
  static bool GetMouseButtonDown(int b) { return system().GetMouseButtonDown(b); }
  static bool GetMouseButtonUp(int b) { return system().GetMouseButtonUp(b); }
  static bool PrimaryDown() { return system().PrimaryDown(); }
  static Vec2 mousePosition() { return system().mousePosition(); }
  static int touchCount() { return system().touchCount(); }
  static Gesture GetTouch(int i) { return system().GetTouch(i); }

  static void SetGesturesEnabled(bool on) { system().SetGesturesEnabled(on); }
  static bool gesturesEnabled() { return system().gesturesEnabled(); }

  static Listeners<Gesture>& OnTouchStart() { return system().onTouchStart; }
  static Listeners<Gesture>& OnTouchDown() { return system().onTouchDown; }
  static Listeners<Gesture>& OnTouchUp() { return system().onTouchUp; }
  static Listeners<Gesture>& OnSwipeStart() { return system().onSwipeStart; }
  static Listeners<Gesture>& OnSwipe() { return system().onSwipe; }
  static Listeners<Gesture>& OnSwipeEnd() { return system().onSwipeEnd; }
};

}  // namespace eng
