/*
 * Builds audio clips from interleaved samples through a factory that checks the format first, logs
 * the reason and returns null when it does not fit.
 */
#include "platform/audio/AudioClip.h"

#include "platform/audio/AudioLog.h"

namespace eng {

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, int channels, int sampleRate,
                                             std::vector<float> samples) {
  if (channels != 1 && channels != 2) {
    AudioLogError("clip '" + name + "': " + std::to_string(channels) +
                  " channels (only mono or stereo play)");
    return nullptr;
  }
  if (sampleRate < 8000 || sampleRate > 192000) {
    AudioLogError("clip '" + name + "': sample rate " + std::to_string(sampleRate) +
                  " out of range 8000..192000");
    return nullptr;
  }
  // Relies on the channel check above, which rules out a division by zero. Five samples in stereo
  // are refused, as they leave half a frame.
  if (samples.size() % channels != 0) {
    AudioLogError("clip '" + name + "': sample count is not a whole number of frames");
    return nullptr;
  }
  return std::shared_ptr<AudioClip>(
      new AudioClip(std::move(name), channels, sampleRate, std::move(samples)));
}

// The frame count must be taken before `samples` is moved from. Members initialize in declaration
// order, so frames_ has to be declared ahead of samples_.
AudioClip::AudioClip(std::string name, int channels, int sampleRate, std::vector<float> samples)
    : name_(std::move(name)),
      channels_(channels),
      sampleRate_(sampleRate),
      frames_(static_cast<int>(samples.size() / channels)),
      samples_(std::move(samples)) {}

}  // namespace eng
