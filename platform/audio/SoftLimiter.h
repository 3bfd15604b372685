#pragma once

namespace eng {

// Keeps the mixed sum under a ceiling a little below full scale, so that no sample reaches full
// scale. Below the ceiling it is exactly transparent. Above it the gain drops at once a little
// further than the peak needs, so that the rest of a rising edge still rises instead of being
// pinned to the ceiling; it holds there long enough to span a low note's cycle, then recovers
// at a steady rate in dB: a pile of loud one-shots gets quieter for a moment instead of being
// squared off into harsh clipping, and a loud held tone keeps its shape.
class SoftLimiter {
 public:
  // -1.2 dBFS: under the -1 dBFS a mix may peak at, with room for the device's conversion.
  static constexpr float kCeiling = 0.87f;
  // How far under the ceiling a new peak is put (-1 dB): the room the edge still rises in.
  static constexpr float kDip = 0.89f;
  // A frame at most this far over is a held sound's crest, put only just under (-0.04 dB).
  static constexpr float kSlightOver = 1.02f;
  static constexpr float kSlightDip = 0.995f;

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
