#pragma once

namespace eng {

// Keeps the mixed sum inside [-1, 1]. Below the ceiling it is exactly transparent. Above it the
// gain drops at once to what the peak needs, holds there long enough to span a low note's cycle,
// then recovers at a steady rate in dB: a pile of loud one-shots gets quieter for a moment
// instead of being squared off into harsh clipping, and a loud held tone keeps its shape.
class SoftLimiter {
 public:
  explicit SoftLimiter(int sampleRate = 44100, float holdSeconds = 0.05f,
                       float releaseDbPerSecond = 30.0f);

  // Interleaved stereo; in and out may be the same buffer.
  void Process(const float* in, float* out, int frames);
  float Gain() const { return gain_; }
  void Reset();

 private:
  int holdFrames_;
  float releaseStep_;  // gain multiplier per frame while recovering
  float gain_ = 1.0f;
  int hold_ = 0;
};

}  // namespace eng
