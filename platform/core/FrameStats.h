#pragma once
// What a run's frames cost, for its `timing:` line: the mean, the worst frame (and which
// one it was), the 99th percentile and how many frames went over the 60 Hz budget. A
// frame's cost is the time of its own work: waiting for the next frame to be due is not
// part of it.
#include <string>
#include <vector>

namespace eng {

class FrameStats {
 public:
  static constexpr double kBudgetMs = 16.7;

  void Add(double ms);

  long frames() const { return static_cast<long>(costs_.size()); }
  double meanMs() const;
  double worstMs() const { return worst_; }
  long worstFrame() const { return worstFrame_; }  // 1 is the first frame; 0 without frames
  // Nearest rank: the cost that `share` (0..1) of the frames stay at or under.
  double PercentileMs(double share) const;
  int overBudget() const { return overBudget_; }

  // "timing: mean_ms=.. worst_ms=.. worst_frame=.. p99_ms=.. over_budget=..", and
  // " fps=.." when the run's wall time is given (a window run).
  std::string Line(double wallSeconds = 0) const;

 private:
  std::vector<float> costs_;
  double total_ = 0;
  double worst_ = 0;
  long worstFrame_ = 0;
  int overBudget_ = 0;
};

}  // namespace eng
