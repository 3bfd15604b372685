/*
 * Each object owns one slot in a shared mixer and passes its calls on to it. The constructor
 * claims the slot and Release gives it back, on destruction or before a move assignment. Setters
 * change a local copy of the parameters and Push sends the whole set, so getters answer without
 * asking the mixer. The checks on mixer_ let a source with no mixer, or one that was moved from,
 * take the same calls.
 */
#include "platform/audio/MixerSource.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace eng {

MixerSource::MixerSource(std::shared_ptr<Mixer> mixer) : mixer_(std::move(mixer)) {
  if (mixer_) slot_ = mixer_->AddSource(params_);
}

MixerSource::~MixerSource() { Release(); }

// Leaving the other object with no mixer_ and slot -1 keeps its destructor from removing the slot
// now owned here.
MixerSource::MixerSource(MixerSource&& other) noexcept
    : mixer_(std::move(other.mixer_)),
      slot_(std::exchange(other.slot_, -1)),
      clip_(std::move(other.clip_)),
      params_(other.params_) {}

MixerSource& MixerSource::operator=(MixerSource&& other) noexcept {
  if (this != &other) {
    // The slot held so far goes back first, or it would stay taken once slot_ is overwritten.
    Release();
    mixer_ = std::move(other.mixer_);
    slot_ = std::exchange(other.slot_, -1);
    clip_ = std::move(other.clip_);
    params_ = other.params_;
  }
  return *this;
}

void MixerSource::Release() {
  if (mixer_ && slot_ >= 0) mixer_->RemoveSource(slot_);
  mixer_.reset();
  slot_ = -1;
}

void MixerSource::SetClip(AudioClipPtr clip) {
  clip_ = std::move(clip);
  if (mixer_) mixer_->SetSourceClip(slot_, clip_);
}

void MixerSource::Play() {
  if (mixer_) mixer_->PlaySource(slot_);
}

void MixerSource::Stop() {
  if (mixer_) mixer_->StopSource(slot_);
}

void MixerSource::PlayOneShot(AudioClipPtr clip, float volumeScale) {
  if (mixer_) mixer_->PlaySourceOneShot(slot_, std::move(clip), volumeScale);
}

void MixerSource::SetVolume(float volume) {
  // NaN is caught first because std::clamp would hand it back; 1.5 becomes 1.
  params_.volume = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
  Push();
}

void MixerSource::SetPitch(float pitch) {
  params_.pitch = std::isnan(pitch) ? 1.0f : std::clamp(pitch, 0.0f, Mixer::kMaxPitch);
  Push();
}

void MixerSource::SetLoop(bool loop) {
  params_.loop = loop;
  Push();
}

void MixerSource::SetMute(bool mute) {
  params_.mute = mute;
  Push();
}

void MixerSource::SetGroup(AudioGroup group) {
  params_.group = group;
  Push();
}

bool MixerSource::IsPlaying() const { return mixer_ && mixer_->IsSourcePlaying(slot_); }

double MixerSource::Time() const { return mixer_ ? mixer_->SourceTime(slot_) : 0.0; }

void MixerSource::SetTime(double seconds) {
  if (mixer_) mixer_->SetSourceTime(slot_, seconds);
}

void MixerSource::Push() {
  if (mixer_) mixer_->SetSourceParams(slot_, params_);
}

}  // namespace eng
