#pragma once
// One running tween as the runner keeps it. Game code holds a TweenHandle instead.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/tween/Ease.h"
#include "platform/tween/TweenChannel.h"
#include "platform/tween/TweenTarget.h"

namespace eng {

struct TweenRecord {
  enum class State { Waiting, Running, Done };

  uint64_t id = 0;
  TweenTarget target;
  std::vector<std::unique_ptr<TweenChannel>> channels;
  float duration = 0;
  float delay = 0;
  Ease ease = Ease::Linear;
  int loops = 1;  // plays in all; below 0: forever
  bool pingPong = false;
  bool unscaled = false;
  bool relative = false;
  std::function<void()> onComplete;
  std::function<void(float)> onUpdate;

  // The clocks when the tween was made; elapsed time is read off them, so a tween and
  // a timed sequence of the same length end in the same frame.
  double bornScaled = 0;
  double bornUnscaled = 0;
  double lastElapsed = -1;
  State state = State::Waiting;
};

}  // namespace eng
