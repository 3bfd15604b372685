/*
 * Keeps two copies of the sound settings in step: the fields that Fields visits, and the
 * MixerSource that does the playing. Connect fills the second from the first on Awake, and the
 * setters afterwards write both. OnEnable plays only when a clip is already in place, so a clip
 * given by name needs Awake to have run first.
 */
#include "platform/audio/AudioSource.h"

#include "platform/audio/AudioLog.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/TypeRegistry.h"

namespace eng {

REGISTER_COMPONENT(AudioSource);

AudioSource::AudioSource() = default;

void AudioSource::Fields(FieldVisitor& v) {
  v("clip", clipName_);
  v("loop", loop_);
  v("volume", volume_);
  v("pitch", pitch_);
  v("mute", mute_);
  v("playOnAwake", playOnAwake_);
  v("outputGroup", outputGroupName_);
  v("minDistance", minDistance_);
}

void AudioSource::Awake() { Connect(); }

void AudioSource::Connect() {
  source_ = MixerSource(AudioSystem::Get().mixer());
  source_.SetLoop(loop_);
  source_.SetVolume(volume_);
  source_.SetPitch(pitch_);
  source_.SetMute(mute_);
  const auto group = AudioGroupFromName(outputGroupName_);
  if (!group) {
    AudioLogError("object '" + gameObject().name() + "': AudioSource outputGroup '" +
                  outputGroupName_ + "' is not Master, Fx, Music or Jingle; using Master");
  }
  source_.SetGroup(group.value_or(AudioGroup::Master));
  // A clip already handed over by SetClip is kept; the name is looked up only when there is none.
  if (!clipName_.empty() && !clip_) clip_ = AudioSystem::Get().LoadClip(clipName_);
  source_.SetClip(clip_);
}

void AudioSource::OnEnable() {
  if (playOnAwake_ && clip_) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::Play() { source_.Play(); }

void AudioSource::Stop() { source_.Stop(); }

void AudioSource::PlayOneShot(AudioClipPtr clip, float volumeScale) {
  source_.PlayOneShot(std::move(clip), volumeScale);
}

void AudioSource::SetClip(AudioClipPtr clip) {
  clip_ = std::move(clip);
  // The name follows the clip, so Fields reports what is really set; no clip means an empty name.
  clipName_ = clip_ ? clip_->Name() : std::string();
  source_.SetClip(clip_);
}

void AudioSource::SetClipByName(const std::string& name) {
  SetClip(name.empty() ? nullptr : AudioSystem::Get().LoadClip(name));
}

void AudioSource::SetLoop(bool loop) {
  loop_ = loop;
  source_.SetLoop(loop);
}

void AudioSource::SetVolume(float volume) {
  source_.SetVolume(volume);
  // Reading the value back keeps the field equal to what volume() reports, whatever the source
  // made of the argument.
  volume_ = source_.Volume();
}

void AudioSource::SetPitch(float pitch) {
  source_.SetPitch(pitch);
  pitch_ = source_.Pitch();
}

void AudioSource::SetMute(bool mute) {
  mute_ = mute;
  source_.SetMute(mute);
}

void AudioSource::SetOutputGroup(AudioGroup group) {
  outputGroupName_ = std::string(AudioGroupName(group));
  source_.SetGroup(group);
}

}  // namespace eng
