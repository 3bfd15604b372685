#include "platform/audio/ManualAudioDevice.h"

#include <algorithm>
#include <cmath>

namespace eng {

ManualAudioDevice::ManualAudioDevice(std::shared_ptr<Mixer> mixer, bool record)
    : mixer_(std::move(mixer)), record_(record), scratch_(2 * Mixer::kBlockFrames) {}

void ManualAudioDevice::Advance(double seconds) {
  if (!(seconds > 0.0)) return;
  // A long stall (a breakpoint, a slow load) should not make us mix minutes at once.
  carry_ += std::min(seconds, 1.0) * Mixer::kSampleRate;
  const double whole = std::floor(carry_);
  carry_ -= whole;
  RenderFrames(static_cast<int>(whole));
}

void ManualAudioDevice::RenderFrames(int frames) {
  if (!mixer_) return;
  while (frames > 0) {
    const int n = std::min(frames, Mixer::kBlockFrames);
    mixer_->Render(scratch_.data(), n);
    if (record_) recorded_.insert(recorded_.end(), scratch_.begin(), scratch_.begin() + 2 * n);
    framesRendered_ += n;
    frames -= n;
  }
}

}  // namespace eng
