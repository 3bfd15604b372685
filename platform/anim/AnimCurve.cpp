/*
 * Stores keyframes of one or more channels and samples them at a given time. AddKey keeps the
 * times sorted and the values flat, channels_ numbers per key in the same order, and the lookups
 * depend on both. Evaluate finds the segment with SegmentStart and blends its two keys, taking
 * slopes from Tangent in the cubic case.
 */
#include "platform/anim/AnimCurve.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Math.h"

namespace eng {

AnimCurve::AnimCurve(int channels, CurveInterpolation mode, bool angles)
    : channels_(std::max(1, channels)), mode_(mode), angles_(angles) {}

void AnimCurve::AddKey(float time, const float* values) {
  auto it = std::lower_bound(times_.begin(), times_.end(), time);
  size_t index = static_cast<size_t>(it - times_.begin());
  // A key at exactly the same time is overwritten, so no two keys share a time and no segment has
  // zero length.
  if (it != times_.end() && *it == time) {
    std::copy(values, values + channels_, values_.begin() + index * channels_);
    return;
  }
  times_.insert(it, time);
  // Uses the index, since the insert above invalidated `it`. With 3 channels, key 2 goes in at
  // offset 6.
  values_.insert(values_.begin() + index * channels_, values, values + channels_);
}

int AnimCurve::SegmentStart(float time) const {
  // Index of the last key at or before `time`.
  auto it = std::upper_bound(times_.begin(), times_.end(), time);
  // Gives -1 before the first key. For keys at 0, 1 and 2, time 1 gives 1 and time 2.5 gives 2.
  return static_cast<int>(it - times_.begin()) - 1;
}

float AnimCurve::Tangent(int key, int channel) const {
  int last = keyCount() - 1;
  // The end keys are flat, so a cubic curve eases out of the first and into the last.
  if (key <= 0 || key >= last) return 0;
  float dt = times_[key + 1] - times_[key - 1];
  if (dt <= 0) return 0;
  return (values_[(key + 1) * channels_ + channel] - values_[(key - 1) * channels_ + channel]) / dt;
}

void AnimCurve::Evaluate(float time, float* out) const {
  int n = keyCount();
  if (n == 0) {
    std::fill(out, out + channels_, 0.0f);
    return;
  }
  int i = SegmentStart(time);
  if (i < 0 || i >= n - 1 || mode_ == CurveInterpolation::Step) {
    // Outside the keys the nearest end value holds: -1 becomes key 0. Step mode holds the
    // segment's starting key until the next one.
    int k = std::clamp(i, 0, n - 1);
    std::copy(keyValues(k), keyValues(k) + channels_, out);
    return;
  }
  float t0 = times_[i], t1 = times_[i + 1];
  float u = t1 > t0 ? (time - t0) / (t1 - t0) : 1.0f;
  const float* a = keyValues(i);
  const float* b = keyValues(i + 1);
  for (int c = 0; c < channels_; ++c) {
    // Angles take the shorter way round: 350 to 10 is a delta of 20, so halfway gives 360, which
    // is not wrapped back to 0.
    float delta = angles_ ? mathf::DeltaAngle(a[c], b[c]) : b[c] - a[c];
    // Angle curves are blended linearly even in cubic mode.
    if (mode_ == CurveInterpolation::Linear || angles_) {
      out[c] = a[c] + delta * u;
    } else {
      // Cubic Hermite with tangents through the neighbouring keys.
      float span = t1 - t0;
      // Tangents are per unit of time, while `u` runs from 0 to 1, so they are scaled by the
      // segment's length.
      float m0 = Tangent(i, c) * span, m1 = Tangent(i + 1, c) * span;
      float u2 = u * u, u3 = u2 * u;
      out[c] = (2 * u3 - 3 * u2 + 1) * a[c] + (u3 - 2 * u2 + u) * m0 + (-2 * u3 + 3 * u2) * b[c] +
               (u3 - u2) * m1;
    }
  }
}

float AnimCurve::Evaluate(float time) const {
  if (channels_ == 1) {
    float v;
    Evaluate(time, &v);
    return v;
  }
  // The other overload writes channels_ values, so a buffer of full size is needed even though
  // only the first is returned.
  std::vector<float> v(channels_);
  Evaluate(time, v.data());
  return v[0];
}

}  // namespace eng
