/*
 * Translates SDL's quit, mouse, finger and key events into InputEvents with positions in logical
 * coordinates. Pump drains SDL's queue and passes each result to Deliver, which calls the sink at
 * once or, while none is set, stores the event for TakeQueued. The sink, the stored events and the
 * finger numbers live in one process-wide state reached through S().
 */
#include "platform/sdl/SdlEvents.h"

#include "platform/core/Application.h"

#include <SDL.h>

#include <deque>
#include <unordered_map>

#include "platform/sdl/SdlWindow.h"

namespace eng {
namespace {

struct State {
  SdlEvents::Sink sink;
  std::deque<InputEvent> queue;
  std::unordered_map<SDL_FingerID, int> fingers;  // SDL finger to our pointer id
};

// Built on first use, so it is ready whatever the order of static initialisation.
State& S() {
  static State s;
  return s;
}

InputKey KeyOf(SDL_Keycode k) {
  switch (k) {
    case SDLK_ESCAPE:
      return InputKey::Escape;
    case SDLK_AC_BACK:
      return InputKey::Back;
    case SDLK_F11:
      return InputKey::F11;
    case SDLK_SPACE:
      return InputKey::Space;
    case SDLK_LEFT:
      return InputKey::Left;
    case SDLK_RIGHT:
      return InputKey::Right;
    case SDLK_UP:
      return InputKey::Up;
    case SDLK_DOWN:
      return InputKey::Down;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return InputKey::Enter;
    default:
      return InputKey::Unknown;
  }
}

// A finger keeps its number until it is released, and then the number is free again: with 1, 2 and
// 3 down, lifting 1 gives the next finger 1. The entry is erased after the number is read, so the
// release event still carries it. The mouse uses 0.
int FingerPointer(SDL_FingerID id, bool release) {
  State& s = S();
  auto it = s.fingers.find(id);
  int pointer;
  if (it != s.fingers.end()) {
    pointer = it->second;
  } else {
    // The lowest free number from 1, as touch ids on phones count.
    pointer = 1;
    // The map has no order, so the scan starts over after each step up; a number passed earlier
    // may be the new candidate.
    for (bool taken = true; taken;) {
      taken = false;
      for (auto& [f, p] : s.fingers) {
        if (p == pointer) {
          taken = true;
          ++pointer;
          break;
        }
      }
    }
    s.fingers[id] = pointer;
  }
  if (release) s.fingers.erase(id);
  return pointer;
}

}  // namespace

// Events already stored are not sent to the new sink; they wait for TakeQueued.
void SdlEvents::SetSink(Sink sink) { S().sink = std::move(sink); }

std::vector<InputEvent> SdlEvents::TakeQueued() {
  State& s = S();
  std::vector<InputEvent> out(s.queue.begin(), s.queue.end());
  s.queue.clear();
  return out;
}

void SdlEvents::Deliver(const InputEvent& e) {
  State& s = S();
  if (s.sink) {
    s.sink(e);
    return;
  }
  // When full, the oldest event is dropped so that the latest input survives.
  if (s.queue.size() >= kMaxQueued) s.queue.pop_front();
  s.queue.push_back(e);
}

// The story scenes keep the screen awake; the rest of the game lets it follow the
// system's setting.
static void ApplyScreenSleep() {
  // Matches neither 0 nor 1, so the first call reaches SDL; later calls do so only on a change.
  static int applied = -1;
  int want = Application::keepScreenAwake() ? 1 : 0;
  if (want == applied) return;
  applied = want;
  if (want) {
    SDL_DisableScreenSaver();
  } else {
    SDL_EnableScreenSaver();
  }
}

// Returns false if a quit arrived, but still delivers the events queued behind it.
bool SdlEvents::Pump(SdlWindow& window) {
  ApplyScreenSleep();
  bool open = true;
  SDL_Event ev;
  while (SDL_PollEvent(&ev)) {
    InputEvent e;
    switch (ev.type) {
      case SDL_QUIT:
        e.kind = InputEvent::Kind::Quit;
        Deliver(e);
        open = false;
        break;
      case SDL_WINDOWEVENT:
        if (ev.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
            ev.window.event == SDL_WINDOWEVENT_DISPLAY_CHANGED) {
          // Done inside the loop, so pointer events later in the queue are converted with the new
          // view.
          window.UpdateView();
        }
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        // Touches also arrive as mouse clicks; the finger events below report them.
        if (ev.button.which == SDL_TOUCH_MOUSEID || ev.button.button != SDL_BUTTON_LEFT) break;
        e.kind = ev.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Kind::PointerDown
                                                : InputEvent::Kind::PointerUp;
        e.pointerId = 0;
        e.position = window.WindowToLogical(static_cast<float>(ev.button.x),
                                            static_cast<float>(ev.button.y));
        Deliver(e);
        break;
      case SDL_MOUSEMOTION:
        if (ev.motion.which == SDL_TOUCH_MOUSEID) break;
        e.kind = InputEvent::Kind::PointerMove;
        e.pointerId = 0;
        e.position = window.WindowToLogical(static_cast<float>(ev.motion.x),
                                            static_cast<float>(ev.motion.y));
        Deliver(e);
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: {
        e.kind = ev.type == SDL_FINGERDOWN ? InputEvent::Kind::PointerDown
                 : ev.type == SDL_FINGERUP ? InputEvent::Kind::PointerUp
                                           : InputEvent::Kind::PointerMove;
        e.pointerId = FingerPointer(ev.tfinger.fingerId, ev.type == SDL_FINGERUP);
        // SDL reports finger positions as fractions of the window: 0.5 across a width of 800
        // becomes 400.
        Vec2 ws = window.windowSize();
        e.position = window.WindowToLogical(ev.tfinger.x * ws.x, ev.tfinger.y * ws.y);
        Deliver(e);
        break;
      }
      case SDL_KEYDOWN:
      case SDL_KEYUP: {
        // A held key gives one KeyDown, not a stream of repeats.
        if (ev.key.repeat) break;
        InputKey k = KeyOf(ev.key.keysym.sym);
        if (k == InputKey::Unknown) break;
        // Toggles on the press alone; the key is still delivered like any other.
        if (k == InputKey::F11 && ev.type == SDL_KEYDOWN) window.ToggleFullscreen();
        e.kind = ev.type == SDL_KEYDOWN ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp;
        e.key = k;
        Deliver(e);
        break;
      }
      default:
        break;
    }
  }
  return open;
}

}  // namespace eng
