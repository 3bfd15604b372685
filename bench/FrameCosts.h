#pragma once
// What the frame benchmarks share: a duration in milliseconds, and a percentile of a
// set of frame costs.
#include <algorithm>
#include <chrono>
#include <cstddef>
#include <vector>

namespace bench {

inline double Ms(std::chrono::steady_clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

// The cost below which `percent` of the frames lie (50 the median, 100 the worst), from
// whole-number indexes so that the figures match run to run; 0 for no frames. Sorts.
inline double Percentile(std::vector<double>& costs, int percent) {
  if (costs.empty()) return 0;
  std::sort(costs.begin(), costs.end());
  const size_t i = std::min(costs.size() - 1, costs.size() * static_cast<size_t>(percent) / 100);
  return costs[i];
}

}  // namespace bench
