#include "platform/sdl/FramePacer.h"

#include <algorithm>
#include <thread>

namespace eng {
namespace {

constexpr auto kSpinFrom = std::chrono::microseconds(300);
constexpr auto kShortOf = std::chrono::microseconds(250);

}  // namespace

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
    // Sleep in steps that each stop a little short (a sleep overshoots by a fraction of a
    // millisecond, more on a busy machine), and yield only for the last sliver: yielding
    // with nothing else to run keeps the processor busy, which costs the frame its CPU.
    while ((now = Clock::now()) < next_) {
      auto left = next_ - now;
      if (left > kSpinFrom) {
        std::this_thread::sleep_for(left - kShortOf);
      } else {
        std::this_thread::yield();
      }
    }
    next_ += period_;
  } else {
    next_ = now + period_;
  }
  double dt = std::chrono::duration<double>(now - last_).count();
  last_ = now;
  return std::min(dt, kMaxDelta);
}

}  // namespace eng
