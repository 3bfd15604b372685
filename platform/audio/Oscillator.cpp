/*
 * Produces one sample per call from a phase that runs from 0 to 1 over a cycle. Next shapes the
 * current phase into the chosen wave and then advances it, so the frequency may change between
 * calls without a jump in phase. PolyBlep rounds the steps of square and saw.
 */
#include "platform/audio/Oscillator.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace eng {

namespace {

// Correction around a unit step at phase 0, spread over one sample on each side.
double PolyBlep(double t, double dt) {
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0;
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

}  // namespace

std::optional<Waveform> WaveformFromName(std::string_view name) {
  if (name == "sine") return Waveform::Sine;
  if (name == "square") return Waveform::Square;
  if (name == "saw") return Waveform::Saw;
  if (name == "triangle") return Waveform::Triangle;
  if (name == "noise") return Waveform::Noise;
  return std::nullopt;
}

float Oscillator::Next(double frequency, double sampleRate) {
  // With at most half a cycle per sample the phase wraps at most once, so one subtraction below is
  // enough.
  const double dt = std::clamp(frequency / sampleRate, 0.0, 0.5);
  const double t = phase_;
  double value = 0.0;
  switch (wave_) {
    case Waveform::Sine:
      value = std::sin(2.0 * std::numbers::pi * t);
      break;
    case Waveform::Square:
      // The second correction, half a cycle away, is for the falling edge. At t = 0 the sum is 1 -
      // 1 - 0 = 0, midway through the jump.
      value = (t < 0.5 ? 1.0 : -1.0) + PolyBlep(t, dt) - PolyBlep(std::fmod(t + 0.5, 1.0), dt);
      break;
    case Waveform::Saw:
      value = 2.0 * t - 1.0 - PolyBlep(t, dt);
      break;
    case Waveform::Triangle:
      value = 1.0 - 4.0 * std::fabs(t - 0.5);
      break;
    case Waveform::Noise:
      value = held_;
      break;
  }
  phase_ += dt;
  if (phase_ >= 1.0) {
    phase_ -= 1.0;
    held_ = random_.Next();
  }
  return static_cast<float>(std::clamp(value, -1.0, 1.0));
}

}  // namespace eng
