#pragma once

#include <optional>
#include <string_view>

#include "platform/audio/SynthRandom.h"

namespace eng {

enum class Waveform { Sine, Square, Saw, Triangle, Noise };

std::optional<Waveform> WaveformFromName(std::string_view name);

// One band-limited-enough voice for synthesised sounds. Square and saw are smoothed at their
// jumps (polyBLEP) so high notes do not fizz; "noise" holds a random value per cycle, which gives
// pitched, gritty noise for scraping and drums.
class Oscillator {
 public:
  Oscillator(Waveform wave, std::uint32_t seed) : wave_(wave), random_(seed) {}

  // Next sample at `frequency` Hz for a `sampleRate` stream, in [-1, 1].
  float Next(double frequency, double sampleRate);

 private:
  Waveform wave_;
  SynthRandom random_;
  double phase_ = 0.0;  // 0..1
  float held_ = 0.0f;
};

}  // namespace eng
