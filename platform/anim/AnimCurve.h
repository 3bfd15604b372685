#pragma once
// Keyframes of one or more channels over time (a position x, a translation x/y, a
// colour r/g/b/a), sampled between keys. Clips, controllers and skeletons share it.
#include <cstdint>
#include <vector>

namespace eng {

enum class CurveInterpolation : uint8_t {
  Linear,
  Step,    // holds each key until the next one
  Smooth,  // cubic through the keys, flat at both ends
};

class AnimCurve {
 public:
  AnimCurve() = default;
  explicit AnimCurve(int channels, CurveInterpolation mode = CurveInterpolation::Linear,
                     bool angles = false);

  int channels() const { return channels_; }
  int keyCount() const { return static_cast<int>(times_.size()); }
  bool empty() const { return times_.empty(); }
  CurveInterpolation interpolation() const { return mode_; }
  float keyTime(int key) const { return times_[key]; }
  const float* keyValues(int key) const { return &values_[key * channels_]; }
  float endTime() const { return times_.empty() ? 0.0f : times_.back(); }

  // Keys may come in any order; a key at the time of an earlier one replaces it.
  void AddKey(float time, const float* values);
  void AddKey(float time, float value) { AddKey(time, &value); }

  // Before the first key the first key's values, after the last the last's.
  void Evaluate(float time, float* out) const;
  float Evaluate(float time) const;

 private:
  int SegmentStart(float time) const;
  float Tangent(int key, int channel) const;

  int channels_ = 1;
  CurveInterpolation mode_ = CurveInterpolation::Linear;
  // Rotations between keys take the short way round, as a skeleton's joints do.
  bool angles_ = false;
  std::vector<float> times_;
  std::vector<float> values_;
};

}  // namespace eng
