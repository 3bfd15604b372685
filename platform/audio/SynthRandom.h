#pragma once

#include <cstdint>

namespace eng {

// The synthesiser's noise source. Our own generator rather than <random>'s distributions, whose
// output differs between standard libraries: a sound must come out the same everywhere.
class SynthRandom {
 public:
  explicit SynthRandom(std::uint32_t seed) : state_(seed ? seed : 0x9E3779B9u) {}

  std::uint32_t NextBits() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
  }

  // Uniform in [-1, 1).
  float Next() { return static_cast<float>(NextBits() >> 8) * (2.0f / 16777216.0f) - 1.0f; }

 private:
  std::uint32_t state_;
};

}  // namespace eng
