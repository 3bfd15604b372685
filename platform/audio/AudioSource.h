#pragma once

#include <memory>
#include <string>

#include "platform/audio/MixerSource.h"
#include "platform/core/Component.h"

namespace eng {

// A sound source on a scene object. Editor fields: "clip" (a sound name, see SoundLibrary),
// "loop", "volume" (clamped 0..1), "pitch" (0..3), "mute", "playOnAwake", "outputGroup"
// ("Master", "Fx", "Music", "Jingle"; default Master), "minDistance" (kept for the game's own
// distance rule; the mixer itself does no 3-D attenuation).
//
// Plays when enabled if playOnAwake is set, stops when disabled, and is not affected by the time
// scale: the game changes pitch itself where it wants slow motion.
class AudioSource : public Component {
 public:
  AudioSource();

  void Fields(FieldVisitor& v) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  void Play();
  void Stop();
  void PlayOneShot(AudioClipPtr clip, float volumeScale = 1.0f);

  // Swapping the clip stops the source.
  void SetClip(AudioClipPtr clip);
  const AudioClipPtr& clip() const { return clip_; }
  // Loads the clip by sound name; an unknown name leaves no clip (logged once by the library).
  void SetClipByName(const std::string& name);

  bool loop() const { return loop_; }
  void SetLoop(bool loop);
  float volume() const { return source_.Volume(); }
  void SetVolume(float volume);
  float pitch() const { return source_.Pitch(); }
  void SetPitch(float pitch);
  bool mute() const { return mute_; }
  void SetMute(bool mute);
  bool playOnAwake() const { return playOnAwake_; }
  void SetPlayOnAwake(bool play) { playOnAwake_ = play; }
  AudioGroup outputGroup() const { return source_.Group(); }
  void SetOutputGroup(AudioGroup group);
  float minDistance() const { return minDistance_; }
  void SetMinDistance(float distance) { minDistance_ = distance; }

  bool isPlaying() const { return source_.IsPlaying(); }
  double time() const { return source_.Time(); }
  void SetTime(double seconds) { source_.SetTime(seconds); }

  const MixerSource& mixerSource() const { return source_; }

 private:
  void Connect();

  MixerSource source_;
  AudioClipPtr clip_;
  // Editor values, applied to the mixer source on Awake.
  std::string clipName_;
  bool loop_ = false;
  float volume_ = 1.0f;
  float pitch_ = 1.0f;
  bool mute_ = false;
  bool playOnAwake_ = true;
  std::string outputGroupName_ = "Master";
  float minDistance_ = 1.0f;
};

}  // namespace eng
