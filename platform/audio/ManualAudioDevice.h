#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/audio/Mixer.h"

namespace eng {

// Pulls the mixer on the game's own clock instead of a sound card's: headless runs and tests use
// it so that clips still end and isPlaying still turns false; optionally keeps what it rendered.
class ManualAudioDevice {
 public:
  explicit ManualAudioDevice(std::shared_ptr<Mixer> mixer, bool record = false);

  // Renders the frames that `seconds` of playback take; fractions of a frame carry over.
  void Advance(double seconds);
  void RenderFrames(int frames);

  std::int64_t FramesRendered() const { return framesRendered_; }
  // Interleaved stereo of everything rendered while recording.
  const std::vector<float>& Recorded() const { return recorded_; }
  void ClearRecording() { recorded_.clear(); }

 private:
  std::shared_ptr<Mixer> mixer_;
  bool record_;
  double carry_ = 0.0;
  std::int64_t framesRendered_ = 0;
  std::vector<float> scratch_;
  std::vector<float> recorded_;
};

}  // namespace eng
