/*
 * Turns queued raw events into key, pointer and axis state and into touch and swipe reports. Push
 * only queues; Tick, hooked into the input phase, clears the last frame's press and release flags,
 * applies the queue in order, then reports fingers still down and moves the axes. A finger gets
 * its owner when it goes down, which decides whether the interface, the listeners or nobody hears
 * of it. Listeners run in the middle of this and may change the finger list, so code that goes on
 * after a call works from a copy or looks the finger up again.
 */
#include "platform/input/InputSystem.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"

namespace eng {
namespace {
constexpr float kAxisSensitivity = 3;  // units a second towards a pressed direction
constexpr float kAxisGravity = 3;      // units a second back to rest
// These values index axes_, and UpdateAxes counts through them as 0 and 1.
enum Axis { kHorizontal, kVertical };
}  // namespace

InputSystem::InputSystem(Engine& engine) : engine_(engine) {
  hook_ = engine_.AddHook(Phase::Input, 0, [this] { Tick(); });
}

InputSystem::~InputSystem() { engine_.RemoveHook(hook_); }

InputSystem& InputSystem::Get() { return Engine::Get().Service<InputSystem>(); }

void InputSystem::Push(const InputEvent& e) { queue_.push_back(e); }

// Worked out on each call, so the default follows the screen: a height of 1000 gives 30 pixels.
float InputSystem::swipeThreshold() const {
  return swipeThreshold_ > 0 ? swipeThreshold_ : 0.03f * static_cast<float>(Screen::height());
}

size_t InputSystem::Index(InputKey k) {
  // The back key is Escape, as phones report it to games.
  if (k == InputKey::Back) k = InputKey::Escape;
  size_t i = static_cast<size_t>(k);
  // Anything out of range shares slot 0 with Unknown, which Apply never sets, so it reads as not
  // held.
  return i < kKeys ? i : 0;
}

void InputSystem::Tick() {
  frame_ = engine_.time().frameCount;
  pressed_.fill(false);
  released_.fill(false);
  primaryPressed_ = false;
  primaryReleased_ = false;
  // Listeners may push more; those wait for the next frame.
  std::vector<InputEvent> events;
  events.swap(queue_);
  // A key that goes down and up in one batch reads as both pressed and released this frame, but
  // not as held.
  for (const InputEvent& e : events) Apply(e);
  ReportHeld();
  UpdateAxes();
}

void InputSystem::Apply(const InputEvent& e) {
  using K = InputEvent::Kind;
  switch (e.kind) {
    case K::PointerDown:
      PointerDown(e.pointerId, e.position);
      break;
    case K::PointerMove:
      PointerMove(e.pointerId, e.position);
      break;
    case K::PointerUp:
      PointerUp(e.pointerId, e.position);
      break;
    case K::KeyDown: {
      size_t i = Index(e.key);
      if (i != 0 && !held_[i]) {  // key repeats are not new presses
        held_[i] = true;
        pressed_[i] = true;
      }
      break;
    }
    case K::KeyUp: {
      size_t i = Index(e.key);
      // An up whose down was forgotten by Reset is no release.
      if (i != 0 && held_[i]) {
        held_[i] = false;
        released_[i] = true;
      }
      break;
    }
    case K::Quit:
      quitRequested_ = true;
      break;
  }
}

// The result points into fingers_ and goes stale once a finger is added or removed.
InputSystem::Finger* InputSystem::FindFinger(int id) {
  for (auto& f : fingers_) {
    if (f.id == id) return &f;
  }
  return nullptr;
}

void InputSystem::PointerDown(int id, Vec2 pos) {
  // A down without the up before it: the platform lost the up; end the old touch first.
  if (FindFinger(id)) End(id);
  if (id == 0) {
    mouse_ = pos;
    mouseHeld_ = true;
  }
  // The mouse counts each time, a touch finger only when no other is down.
  if (id == 0 || fingers_.empty()) primaryPressed_ = true;
  Finger f;
  f.id = id;
  f.start = f.position = f.lastReported = pos;
  f.startTime = engine_.time().unscaledTime;
  f.startFrame = frame_;
  // The interface is asked even while gestures are off, so it can still take touches then.
  if (router_ && router_->TouchBegan(id, pos)) {
    f.owner = Owner::Interface;
  } else {
    f.owner = gesturesEnabled_ ? Owner::World : Owner::Silent;
  }
  // Added before the report, so a listener already finds this touch through GetTouch.
  fingers_.push_back(f);
  if (f.owner == Owner::World) Report(onTouchStart, f);
}

void InputSystem::PointerMove(int id, Vec2 pos) {
  if (id == 0) mouse_ = pos;
  Finger* f = FindFinger(id);
  if (!f) {
    if (id == 0 && router_) router_->Hover(pos);
    return;
  }
  f->position = pos;
  // World touches only store the position here; ReportHeld reports several moves in a frame as
  // one.
  if (f->owner == Owner::Interface && router_) router_->TouchMoved(id, pos);
}

void InputSystem::PointerUp(int id, Vec2 pos) {
  if (id == 0) {
    mouse_ = pos;
    mouseHeld_ = false;
  }
  Finger* f = FindFinger(id);
  if (!f) return;
  f->position = pos;
  // Must come before End, while the finger is still in the list: a size of 1 means it is the last
  // one down.
  if (id == 0 || fingers_.size() == 1) primaryReleased_ = true;
  End(id);
}

void InputSystem::End(int id) {
  Finger* found = FindFinger(id);
  if (!found) return;
  // The copy outlives the erase, and listeners called below already see the finger gone.
  Finger f = *found;
  std::erase_if(fingers_, [id](const Finger& x) { return x.id == id; });
  if (f.owner == Owner::Interface) {
    if (router_) router_->TouchEnded(id, f.position);
    return;
  }
  if (!Reporting(f)) return;
  // A quick flick may cross the threshold only at its up. With a threshold of 30, down at x 100
  // and up at x 140 in one frame still gives swipe start before swipe end.
  if (!f.swiping && (f.position - f.start).magnitude() >= swipeThreshold()) {
    f.swiping = true;
    Report(onSwipeStart, f);
  }
  if (f.swiping) Report(onSwipeEnd, f);
  Report(onTouchUp, f);
}

void InputSystem::ReportHeld() {
  // A listener may empty fingers_ through Reset, so the loop runs over copied ids.
  std::vector<int> ids;
  for (auto& f : fingers_) ids.push_back(f.id);
  for (int id : ids) {
    Finger* f = FindFinger(id);
    if (!f || f->startFrame >= frame_ || !Reporting(*f)) continue;
    bool moved = f->position != f->lastReported;
    // Once set, swiping stays set even if the finger returns to its start. The frame that sends
    // swipe start sends no swipe as well.
    if (!f->swiping && (f->position - f->start).magnitude() >= swipeThreshold()) {
      f->swiping = true;
      Report(onSwipeStart, *f);
    } else if (f->swiping && moved) {
      Report(onSwipe, *f);
    }
    if ((f = FindFinger(id)) == nullptr) continue;
    Report(onTouchDown, *f);
    // Updated only after both reports, so swipe and touch down carry the same delta.
    if ((f = FindFinger(id)) != nullptr) f->lastReported = f->position;
  }
}

Gesture InputSystem::MakeGesture(const Finger& f) const {
  Gesture g;
  g.fingerIndex = f.id;
  g.position = f.position;
  g.startPosition = f.start;
  g.deltaPosition = f.position - f.lastReported;
  g.swipeVector = f.position - f.start;
  g.swipeLength = g.swipeVector.magnitude();
  g.swipe = SwipeDirectionOf(g.swipeVector);
  g.actionTime = static_cast<float>(engine_.time().unscaledTime - f.startTime);
  return g;
}

void InputSystem::Report(Listeners<Gesture>& to, const Finger& f) {
  // A listener may switch gestures off; the rest of this touch's reports stop there.
  if (!gesturesEnabled_) return;
  to.Invoke(MakeGesture(f));
}

// Opposite keys cancel to 0; Right and D together still count as 1.
float InputSystem::Raw(int axis) const {
  auto on = [this](InputKey a, InputKey b) { return held_[Index(a)] || held_[Index(b)]; };
  float plus =
      axis == kHorizontal ? on(InputKey::Right, InputKey::D) : on(InputKey::Up, InputKey::W);
  float minus =
      axis == kHorizontal ? on(InputKey::Left, InputKey::A) : on(InputKey::Down, InputKey::S);
  return plus - minus;
}

void InputSystem::UpdateAxes() {
  float dt = engine_.time().unscaledDeltaTime;
  for (int a = 0; a < 2; ++a) {
    float target = Raw(a);
    float& v = axes_[a].value;
    // From 0.6 with the target at -1, the value drops to 0 and starts towards -1 in the same
    // frame.
    if (target != 0 && v * target < 0) v = 0;  // snap through zero on a reversal
    if (target != 0) {
      v = mathf::MoveTowards(v, target, kAxisSensitivity * dt);
    } else {
      v = mathf::MoveTowards(v, 0, kAxisGravity * dt);
    }
  }
}

static int AxisIndex(std::string_view name) {
  if (name == "Horizontal") return kHorizontal;
  if (name == "Vertical") return kVertical;
  return -1;
}

float InputSystem::GetAxis(std::string_view name) const {
  int a = AxisIndex(name);
  if (a < 0) {
    Log::Warning("input: no axis named '", name, "'");
    return 0;
  }
  // Moved at the end of Tick, so a touch listener still reads the previous frame's value here,
  // while GetAxisRaw reads the held keys directly.
  return axes_[a].value;
}

float InputSystem::GetAxisRaw(std::string_view name) const {
  int a = AxisIndex(name);
  if (a < 0) {
    Log::Warning("input: no axis named '", name, "'");
    return 0;
  }
  return Raw(a);
}

bool InputSystem::GetKey(InputKey k) const { return held_[Index(k)]; }
bool InputSystem::GetKeyDown(InputKey k) const { return pressed_[Index(k)]; }
bool InputSystem::GetKeyUp(InputKey k) const { return released_[Index(k)]; }

bool InputSystem::GetMouseButton(int button) const {
  return button == 0 && (mouseHeld_ || !fingers_.empty());
}
bool InputSystem::GetMouseButtonDown(int button) const { return button == 0 && primaryPressed_; }
bool InputSystem::GetMouseButtonUp(int button) const { return button == 0 && primaryReleased_; }

Gesture InputSystem::GetTouch(int index) const {
  // The index is a place in the list, not a finger id: with fingers 1 and 2 down, lifting 1 moves
  // 2 to index 0.
  if (index < 0 || index >= touchCount()) return {};
  return MakeGesture(fingers_[index]);
}

void InputSystem::Reset() {
  fingers_.clear();
  // Events still waiting go too, or an old down could start a touch after the reset.
  queue_.clear();
  held_.fill(false);
  mouseHeld_ = false;
  for (auto& a : axes_) a.value = 0;
}

void InputSystem::OnSceneReload() {
  // Fingers that are down stay down, but the new scene's listeners never heard them
  // start, so they stay silent to their end.
  for (auto& f : fingers_) {
    // Touches the interface took keep their owner, so the router still gets their moves and end.
    if (f.owner == Owner::World) f.owner = Owner::Silent;
  }
  // A window that was open is gone without closing; gestures must not stay off with it.
  gesturesEnabled_ = true;
}

}  // namespace eng
