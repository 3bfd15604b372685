#pragma once

#include <memory>
#include <string>
#include <vector>

namespace eng {

// Sound data as the mixer plays it: float PCM, mono or interleaved stereo. Clips are immutable once
// made and shared between every source that plays them, so the audio thread can keep one alive
// while the game swaps it out.
class AudioClip {
 public:
  static constexpr int kDefaultSampleRate = 44100;

  // Returns nullptr (and logs) for channel counts other than 1 or 2, a bad rate, or sample data
  // that is not a whole number of frames.
  static std::shared_ptr<AudioClip> Create(std::string name, int channels, int sampleRate,
                                           std::vector<float> samples);

  const std::string& Name() const { return name_; }
  int Channels() const { return channels_; }
  int SampleRate() const { return sampleRate_; }
  int Frames() const { return frames_; }
  double Length() const { return static_cast<double>(frames_) / sampleRate_; }
  // Interleaved, Frames() * Channels() values.
  const float* Data() const { return samples_.data(); }
  const std::vector<float>& Samples() const { return samples_; }

 private:
  AudioClip(std::string name, int channels, int sampleRate, std::vector<float> samples);

  std::string name_;
  int channels_;
  int sampleRate_;
  int frames_;
  std::vector<float> samples_;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace eng
