/*
 * Forwards sound calls to the current AudioManager. Each function looks the manager up anew and
 * keeps nothing here, so a replaced manager is picked up on the next call. With none present,
 * sources come back null and requests to play or change the mix are dropped silently.
 */
#include "core/AudioLinks.h"

#include <utility>

#include "director/AudioManager.h"

namespace AudioLinks {
namespace {
AudioManager* Am() { return AudioManager::instance.get(); }
}  // namespace

bool JestAudioManager() { return Am() != nullptr; }

// Not a plain read: each call moves bank 1 on by one source, so keep the pointer instead of asking
// twice for one sound. Audio2Source to Audio4Source do the same with their banks.
eng::AudioSource* Audio1Source() { return Am() ? Am()->Audio1Source() : nullptr; }
eng::AudioSource* Audio2Source() { return Am() ? Am()->Audio2Source() : nullptr; }
eng::AudioSource* Audio3Source() { return Am() ? Am()->Audio3Source() : nullptr; }
eng::AudioSource* Audio4Source() { return Am() ? Am()->Audio4Source() : nullptr; }

void Audio1S(eng::AudioClipPtr clip, float pitch, float volume) {
  if (Am()) Am()->Audio1S(std::move(clip), pitch, volume);
}
void Audio2S(eng::AudioClipPtr clip, float pitch, float volume) {
  if (Am()) Am()->Audio2S(std::move(clip), pitch, volume);
}
void Audio3S(eng::AudioClipPtr clip, float pitch, float volume) {
  if (Am()) Am()->Audio3S(std::move(clip), pitch, volume);
}
void Audio4S(eng::AudioClipPtr clip, float pitch, float volume) {
  if (Am()) Am()->Audio4S(std::move(clip), pitch, volume);
}

void Audio1FromString(const std::string& name, float pitch, float volume) {
  if (Am()) Am()->Audio1FromString(name, pitch, volume);
}
void Audio2FromString(const std::string& name, float pitch, float volume) {
  if (Am()) Am()->Audio2FromString(name, pitch, volume);
}
void Audio3FromString(const std::string& name, float pitch, float volume) {
  if (Am()) Am()->Audio3FromString(name, pitch, volume);
}
void Audio4FromString(const std::string& name, float pitch, float volume) {
  if (Am()) Am()->Audio4FromString(name, pitch, volume);
}

// Unlike the bank sources, this one takes no turns and can be asked for repeatedly.
eng::AudioSource* MusicSource() { return Am() ? Am()->MusicSource.get() : nullptr; }
void PlayMusic() {
  if (Am()) Am()->PlayMusic();
}
void PlayJingleSound(const std::string& name, float mnoznik) {
  if (Am()) Am()->PlayJingleSound(name, mnoznik);
}
void SnapMusicOff(float seconds) {
  if (Am()) Am()->SnapMusicOff.TransitionTo(seconds);
}

void SnapShotPausa(float seconds) {
  if (Am()) Am()->SnapShotPausa.TransitionTo(seconds);
}

}  // namespace AudioLinks
