#pragma once
// The window's event pump: SDL's mouse, touch, key and quit events become the game's
// raw input events (logical screen pixels, y up) and go to the sink, or wait in a queue
// while there is none. F11 also switches full screen; window size changes refit the
// letterboxed view.
#include <functional>
#include <vector>

#include "platform/input/InputEvent.h"

namespace eng {

class SdlWindow;

class SdlEvents {
 public:
  using Sink = std::function<void(const InputEvent&)>;
  static void SetSink(Sink sink);
  // Events that arrived while no sink was set, oldest first; the queue is emptied.
  static std::vector<InputEvent> TakeQueued();

  // Handles every pending SDL event; false once the window was asked to close.
  static bool Pump(SdlWindow& window);

  // For the pump and for tests.
  static void Deliver(const InputEvent& e);
  static constexpr size_t kMaxQueued = 1024;
};

}  // namespace eng
