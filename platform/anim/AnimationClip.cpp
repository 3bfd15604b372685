/*
 * Turns a player's running time, which is never wrapped, into a time inside the clip and into the
 * list of events passed during a step. Both go through Resolve, so a pose and its events follow
 * the same wrap mode. Nothing here keeps playback state; the caller owns the running time.
 */
#include "platform/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"

namespace eng {
namespace {

// A frame that spans more passes than this (a long stall on a very short clip) drops
// the rest rather than flooding the game with calls.
constexpr int kMaxPassesPerStep = 64;

// Open at the start and closed at the end, so an event on the border of two steps fires in the
// first and not again.
bool InRange(double t, double from, double to, bool inclusive) {
  return (inclusive ? t >= from : t > from) && t <= to;
}

}  // namespace

WrapMode AnimationClip::Resolve(WrapMode requested) const {
  if (requested != WrapMode::Default) return requested;
  if (wrapMode != WrapMode::Default) return wrapMode;
  return loop ? WrapMode::Loop : WrapMode::Once;
}

float AnimationClip::LocalTime(double time, WrapMode mode) const {
  if (length <= 0) return 0;
  double len = length;
  switch (Resolve(mode)) {
    // fmod keeps the sign of the time, hence the correction: with length 2, -0.5 becomes 1.5. A
    // time of exactly 2 gives 0.
    case WrapMode::Loop: {
      double t = std::fmod(time, len);
      return static_cast<float>(t < 0 ? t + len : t);
    }
    // With length 2 the cycle is 4 seconds, so time 3 is on the way back and gives 1.
    case WrapMode::PingPong: {
      double t = std::fmod(time, 2 * len);
      if (t < 0) t += 2 * len;
      return static_cast<float>(t <= len ? t : 2 * len - t);
    }
    default:
      return static_cast<float>(std::clamp(time, 0.0, len));
  }
}

void AnimationClip::EventsBetween(double from, double to, bool inclusive, WrapMode mode,
                                  std::vector<const ClipEvent*>& out) const {
  if (events.empty() || to < from) return;
  WrapMode m = Resolve(mode);
  bool repeats = (m == WrapMode::Loop || m == WrapMode::PingPong) && length > 0;
  if (!repeats) {
    for (const ClipEvent& e : events) {
      if (InRange(e.time, from, to, inclusive)) out.push_back(&e);
    }
    return;
  }
  // Each pass of the clip is a span of `period`; walk the passes the step touches.
  double period = m == WrapMode::Loop ? length : 2.0 * length;
  double firstPass = std::floor(from / period);
  double lastPass = std::floor(to / period);
  // Drops the oldest passes, so the events nearest the present time survive.
  if (lastPass - firstPass > kMaxPassesPerStep) firstPass = lastPass - kMaxPassesPerStep;
  std::vector<std::pair<double, const ClipEvent*>> hits;
  for (double pass = firstPass; pass <= lastPass; ++pass) {
    double base = pass * period;
    for (const ClipEvent& e : events) {
      double forward = base + e.time;
      if (InRange(forward, from, to, inclusive)) hits.emplace_back(forward, &e);
      // Events at either end are left out of the way back, because the turning point belongs to
      // both directions and would fire them twice.
      if (m == WrapMode::PingPong && e.time > 0 && e.time < length) {
        double back = base + 2.0 * length - e.time;
        if (InRange(back, from, to, inclusive)) hits.emplace_back(back, &e);
      }
    }
  }
  // The way back lists events in reverse, so hits need sorting; being stable, it puts an end event
  // before the next pass's event at 0.
  std::stable_sort(hits.begin(), hits.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (auto& h : hits) out.push_back(h.second);
}

void AnimationClip::Send(GameObject& target, const ClipEvent& e) {
  target.SendMessage(e.function, e.arg);
}

}  // namespace eng
