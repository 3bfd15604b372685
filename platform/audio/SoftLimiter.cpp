#include "platform/audio/SoftLimiter.h"

#include <algorithm>
#include <cmath>

namespace eng {

SoftLimiter::SoftLimiter(int sampleRate, float holdSeconds, float releaseDbPerSecond)
    : holdFrames_(static_cast<int>(holdSeconds * sampleRate)),
      releaseStep_(std::pow(10.0f, releaseDbPerSecond / 20.0f / static_cast<float>(sampleRate))) {}

void SoftLimiter::Reset() {
  gain_ = 1.0f;
  hold_ = 0;
}

void SoftLimiter::Process(const float* in, float* out, int frames) {
  for (int i = 0; i < frames; ++i) {
    float left = in[2 * i];
    float right = in[2 * i + 1];
    // A broken clip must not poison the limiter for the rest of the session.
    if (!std::isfinite(left)) left = 0.0f;
    if (!std::isfinite(right)) right = 0.0f;
    const float peak = std::max(std::fabs(left), std::fabs(right));
    if (const float over = peak * gain_ / kCeiling; over > 1.0f) {
      // A slight over (a held tone's crest) is met with a slight dip, an onset with a deeper
      // one; either way the frame lands under the ceiling, not on it.
      gain_ = (over < kSlightOver ? kSlightDip : kDip) * kCeiling / peak;
      hold_ = holdFrames_;
    } else if (hold_ > 0) {
      --hold_;
    } else if (gain_ < 1.0f && peak * gain_ * releaseStep_ <= kCeiling) {
      // Recovering only while the louder gain still keeps this frame under the ceiling: no run
      // of frames is ever pinned to it.
      gain_ = std::min(1.0f, gain_ * releaseStep_);
    }
    out[2 * i] = left * gain_;
    out[2 * i + 1] = right * gain_;
  }
}

}  // namespace eng
