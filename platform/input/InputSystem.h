#pragma once
// Touches, gestures and keys, made from the platform's raw events once a frame in the
// input phase (before Update). The mouse is one finger.
//
// A touch is reported as: start (the frame it goes down), down (every later frame while
// it stays down, before Update), up; once it has moved beyond the swipe threshold from
// where it started also swipe start, swipe (frames it moved) and swipe end (at the up,
// before the up) with the direction from start to end. A touch the interface takes is
// never reported to these listeners. With gestures switched off nothing is reported;
// a touch that starts while they are off stays silent to its end.
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/input/Gesture.h"
#include "platform/input/InputEvent.h"
#include "platform/input/Listeners.h"
#include "platform/input/TouchRouter.h"

namespace eng {

class InputSystem : public EngineService {
 public:
  explicit InputSystem(Engine& engine);
  ~InputSystem() override;
  static InputSystem& Get();

  // The one entry point for raw events: the window backend, tests and scripted fingers.
  // Events are applied in the next input phase, in the order pushed.
  void Push(const InputEvent& e);

  Listeners<Gesture> onTouchStart;
  Listeners<Gesture> onTouchDown;
  Listeners<Gesture> onTouchUp;
  Listeners<Gesture> onSwipeStart;
  Listeners<Gesture> onSwipe;
  Listeners<Gesture> onSwipeEnd;

  // Windows switch gestures off while they are open so that taps do not steer the game.
  void SetGesturesEnabled(bool on) { gesturesEnabled_ = on; }
  bool gesturesEnabled() const { return gesturesEnabled_; }
  // In logical pixels; 0 (the default) means 3% of the screen height.
  void SetSwipeThreshold(float pixels) { swipeThreshold_ = pixels; }
  float swipeThreshold() const;

  // The interface offers itself here; it is asked first about every new touch.
  void SetTouchRouter(TouchRouter* router) { router_ = router; }
  TouchRouter* touchRouter() const { return router_; }

  // Keys. Escape and the phone's back key are one key.
  bool GetKey(InputKey k) const;
  bool GetKeyDown(InputKey k) const;  // went down this frame
  bool GetKeyUp(InputKey k) const;    // was released this frame
  bool BackReleased() const { return GetKeyUp(InputKey::Escape); }
  // "Horizontal" (arrows, A/D) and "Vertical" (arrows, W/S), -1..1. The smoothed value
  // eases at 3 units a second and snaps through zero on a reversal.
  float GetAxis(std::string_view name) const;
  float GetAxisRaw(std::string_view name) const;

  // Button 0 is the mouse's primary button or the first touch finger.
  bool GetMouseButton(int button) const;
  bool GetMouseButtonDown(int button) const;
  bool GetMouseButtonUp(int button) const;
  bool PrimaryDown() const { return GetMouseButtonDown(0); }
  Vec2 mousePosition() const { return mouse_; }

  // Fingers down now, including those the interface took.
  int touchCount() const { return static_cast<int>(fingers_.size()); }
  Gesture GetTouch(int index) const;

  // The window was asked to close.
  bool quitRequested() const { return quitRequested_; }
  void ClearQuitRequest() { quitRequested_ = false; }
  // Forgets fingers and held keys without reporting them (the window lost focus).
  void Reset();
  void OnSceneReload() override;

 private:
  enum class Owner : uint8_t { World, Interface, Silent };
  struct Finger {
    int id = 0;
    Vec2 start;
    Vec2 position;
    Vec2 lastReported;
    double startTime = 0;
    int64_t startFrame = 0;
    Owner owner = Owner::World;
    bool swiping = false;
  };
  struct AxisState {
    float value = 0;
  };

  void Tick();
  void Apply(const InputEvent& e);
  void PointerDown(int id, Vec2 pos);
  void PointerMove(int id, Vec2 pos);
  void PointerUp(int id, Vec2 pos);
  void End(int id);
  void ReportHeld();
  void UpdateAxes();
  Finger* FindFinger(int id);
  Gesture MakeGesture(const Finger& f) const;
  void Report(Listeners<Gesture>& to, const Finger& f);
  bool Reporting(const Finger& f) const { return f.owner == Owner::World && gesturesEnabled_; }
  float Raw(int axis) const;

  static constexpr size_t kKeys = static_cast<size_t>(InputKey::Count);
  static size_t Index(InputKey k);

  Engine& engine_;
  int hook_ = 0;
  std::vector<InputEvent> queue_;
  std::vector<Finger> fingers_;
  TouchRouter* router_ = nullptr;
  bool gesturesEnabled_ = true;
  float swipeThreshold_ = 0;
  int64_t frame_ = 0;
  std::array<bool, kKeys> held_{};
  std::array<bool, kKeys> pressed_{};   // this frame
  std::array<bool, kKeys> released_{};  // this frame
  bool mouseHeld_ = false;
  bool primaryPressed_ = false;
  bool primaryReleased_ = false;
  Vec2 mouse_;
  std::array<AxisState, 2> axes_{};
  bool quitRequested_ = false;
};

}  // namespace eng
