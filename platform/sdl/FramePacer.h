#pragma once
// Holds the window's frames to the target rate on the real clock: Wait() sleeps until
// the next frame is due and returns the real time since the previous one. A late frame
// is not made up for by rushing the next ones (the schedule restarts from now).
#include <chrono>

namespace eng {

class FramePacer {
 public:
  explicit FramePacer(int framesPerSecond = 60);
  void SetRate(int framesPerSecond);
  // Seconds since the last call (the first call counts one frame), at most kMaxDelta.
  double Wait();
  static constexpr double kMaxDelta = 0.25;

 private:
  using Clock = std::chrono::steady_clock;
  Clock::duration period_;
  Clock::time_point next_;
  Clock::time_point last_;
  bool started_ = false;
};

}  // namespace eng
