/*
 * Looks up filter types by name and runs samples one at a time through a state-variable filter.
 * SetCutoff must come before the first Process, because the coefficients start at zero; it leaves
 * the two state values alone, so the cutoff can move in the middle of a sound.
 */
#include "platform/audio/SynthFilter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace eng {

std::optional<FilterType> FilterTypeFromName(std::string_view name) {
  if (name == "lowpass") return FilterType::Lowpass;
  if (name == "highpass") return FilterType::Highpass;
  if (name == "bandpass") return FilterType::Bandpass;
  return std::nullopt;
}

void SynthFilter::SetCutoff(double hertz, double sampleRate) {
  // tan grows without bound at half the sample rate, so the cutoff stops short of it: at 44100 Hz
  // the limit is 21609 Hz.
  const double fc = std::clamp(hertz, 10.0, sampleRate * 0.49);
  const double g = std::tan(std::numbers::pi * fc / sampleRate);
  a1_ = 1.0 / (1.0 + g * (g + k_));
  a2_ = g * a1_;
  a3_ = g * a2_;
}

float SynthFilter::Process(float in) {
  const double v3 = in - ic2_;
  const double v1 = a1_ * ic1_ + a2_ * v3;
  const double v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
  ic1_ = 2.0 * v1 - ic1_;
  ic2_ = 2.0 * v2 - ic2_;
  switch (type_) {
    case FilterType::Lowpass:
      return static_cast<float>(v2);
    case FilterType::Highpass:
      // What remains of the input once the damped band and the low part are taken away.
      return static_cast<float>(in - k_ * v1 - v2);
    case FilterType::Bandpass:
      return static_cast<float>(v1);
  }
  return in;
}

}  // namespace eng
