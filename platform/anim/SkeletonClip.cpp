/*
 * Answers two questions about a loaded clip, which attachment name a slot shows at a given time
 * and which events a step of running time passes, by handing back pointers that last only while
 * the clip's vectors stay unchanged.
 */
#include "platform/anim/SkeletonClip.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

constexpr int kMaxLoopsPerStep = 64;

// Leaving out `from` keeps an event on the border of two consecutive steps from being reported
// twice; `inclusive` is for a step that must also catch an event exactly at its start.
bool InRange(double t, double from, double to, bool inclusive) {
  return (inclusive ? t >= from : t > from) && t <= to;
}

}  // namespace

bool SlotTimeline::AttachmentAt(float time, const std::string*& name) const {
  const std::string* found = nullptr;
  // Stopping at the first later switch relies on the time order. Of several switches at one time
  // the last wins, and a found "" still returns true.
  for (const auto& [t, n] : attachments) {
    if (t > time) break;
    found = &n;
  }
  name = found;
  return found != nullptr;
}

void SkeletonClip::EventsBetween(
    double from, double to, bool inclusive, bool loop,
    std::vector<std::pair<double, const SkeletonEventKey*>>& out) const {
  if (events.empty() || to < from) return;
  if (!loop || duration <= 0) {
    for (const SkeletonEventKey& e : events) {
      if (InRange(e.time, from, to, inclusive)) out.emplace_back(e.time, &e);
    }
    return;
  }
  // Passes are numbered from zero. With a duration of 2, a step from 1.5 to 2.5 covers passes 0
  // and 1, so an event at 0.25 is reported at 2.25.
  double first = std::floor(from / duration), last = std::floor(to / duration);
  // A huge step keeps only its latest passes, which bounds the work and the size of `out`.
  if (last - first > kMaxLoopsPerStep) first = last - kMaxLoopsPerStep;
  for (double pass = first; pass <= last; ++pass) {
    for (const SkeletonEventKey& e : events) {
      double t = pass * duration + e.time;
      if (InRange(t, from, to, inclusive)) out.emplace_back(t, &e);
    }
  }
}

}  // namespace eng
