/*
 * Collects the cost of every frame in milliseconds and sums up a run as one line of text. Adding a
 * frame updates the total, the worst frame and the over-budget count at once, so only the
 * percentile has to go through the stored costs.
 */
#include "platform/core/FrameStats.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace eng {

void FrameStats::Add(double ms) {
  costs_.push_back(static_cast<float>(ms));
  total_ += ms;
  if (ms > worst_ || costs_.size() == 1) {
    worst_ = ms;
    worstFrame_ = frames();
  }
  if (ms > kBudgetMs) ++overBudget_;
}

double FrameStats::meanMs() const { return costs_.empty() ? 0.0 : total_ / costs_.size(); }

double FrameStats::PercentileMs(double share) const {
  if (costs_.empty()) return 0;
  std::vector<float> sorted = costs_;
  // Nearest rank: 150 frames at 0.99 give 148.5, rounded up to 149, so index 148. A share of 0
  // gives rank 0, raised to 1 so that the index cannot wrap.
  const double rank = std::ceil(std::clamp(share, 0.0, 1.0) * static_cast<double>(sorted.size()));
  const size_t at = static_cast<size_t>(std::max(rank, 1.0)) - 1;
  std::nth_element(sorted.begin(), sorted.begin() + static_cast<long>(at), sorted.end());
  return sorted[at];
}

std::string FrameStats::Line(double wallSeconds) const {
  char buf[200];
  int n = std::snprintf(buf, sizeof buf,
                        "timing: mean_ms=%.4f worst_ms=%.4f worst_frame=%ld p99_ms=%.4f "
                        "over_budget=%d",
                        meanMs(), worst_, worstFrame_, PercentileMs(0.99), overBudget_);
  std::string line(buf, static_cast<size_t>(std::max(n, 0)));
  if (wallSeconds > 0) {
    std::snprintf(buf, sizeof buf, " fps=%.1f", static_cast<double>(frames()) / wallSeconds);
    line += buf;
  }
  return line;
}

}  // namespace eng
