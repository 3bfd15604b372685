#pragma once

#include <memory>

#include "platform/audio/Mixer.h"

namespace eng {

// A game-side sound source: one voice in the mixer with its own clip, plus any number of one-shots
// that follow its volume, pitch, mute and group. Main thread only. A source made without a mixer
// (no audio at all) accepts every call and stays silent.
//
// Setters clamp: volume to 0..1, pitch to 0..Mixer::kMaxPitch (NaN gives 0 volume, pitch 1).
class MixerSource {
 public:
  MixerSource() = default;
  explicit MixerSource(std::shared_ptr<Mixer> mixer);
  ~MixerSource();
  MixerSource(MixerSource&& other) noexcept;
  MixerSource& operator=(MixerSource&& other) noexcept;
  MixerSource(const MixerSource&) = delete;
  MixerSource& operator=(const MixerSource&) = delete;

  // Swapping the clip stops the source and rewinds it.
  void SetClip(AudioClipPtr clip);
  const AudioClipPtr& Clip() const { return clip_; }

  // Play restarts from the beginning; Stop also silences this source's one-shots.
  void Play();
  void Stop();
  void PlayOneShot(AudioClipPtr clip, float volumeScale = 1.0f);

  void SetVolume(float volume);
  float Volume() const { return params_.volume; }
  void SetPitch(float pitch);
  float Pitch() const { return params_.pitch; }
  void SetLoop(bool loop);
  bool Loop() const { return params_.loop; }
  void SetMute(bool mute);
  bool Mute() const { return params_.mute; }
  void SetGroup(AudioGroup group);
  AudioGroup Group() const { return params_.group; }

  // True while the clip or any of this source's one-shots still sounds (muted ones count).
  bool IsPlaying() const;
  // Seconds into the clip; setting it seeks (clamped to the clip).
  double Time() const;
  void SetTime(double seconds);

 private:
  void Push();
  void Release();

  std::shared_ptr<Mixer> mixer_;
  int slot_ = -1;
  AudioClipPtr clip_;
  VoiceParams params_;
};

}  // namespace eng
