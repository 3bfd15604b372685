#include "platform/sdl/FramePacer.h"

#include <algorithm>
#include <thread>

namespace eng {

FramePacer::FramePacer(int fps) { SetRate(fps); }

void FramePacer::SetRate(int fps) {
  fps = std::clamp(fps, 1, 1000);
  period_ = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps));
}

double FramePacer::Wait() {
  Clock::time_point now = Clock::now();
  if (!started_) {
    started_ = true;
    last_ = now;
    next_ = now + period_;
    return std::chrono::duration<double>(period_).count();
  }
  if (now < next_) {
    // Sleep most of the way, then yield: sleeps overshoot by up to a millisecond or two.
    auto spare = next_ - now - std::chrono::milliseconds(2);
    if (spare > Clock::duration::zero()) std::this_thread::sleep_for(spare);
    while ((now = Clock::now()) < next_) std::this_thread::yield();
    next_ += period_;
  } else {
    next_ = now + period_;
  }
  double dt = std::chrono::duration<double>(now - last_).count();
  last_ = now;
  return std::min(dt, kMaxDelta);
}

}  // namespace eng
