#include "platform/audio/SoftLimiter.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {
constexpr float kCeiling = 1.0f;
}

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
    if (peak * gain_ > kCeiling) {
      gain_ = kCeiling / peak;
      hold_ = holdFrames_;
    } else if (hold_ > 0) {
      --hold_;
    } else if (gain_ < 1.0f) {
      gain_ = std::min({1.0f, gain_ * releaseStep_, peak > 0.0f ? kCeiling / peak : 1.0f});
    }
    out[2 * i] = std::clamp(left * gain_, -kCeiling, kCeiling);
    out[2 * i + 1] = std::clamp(right * gain_, -kCeiling, kCeiling);
  }
}

}  // namespace eng
