#pragma once
// What the game outside the director plays through the audio manager (AudioManager):
// the four effect banks, the music source, the jingle and the music-off mix. Each reads
// as nothing (nullptr, no-op) while there is no audio manager, so a caller that draws a
// random pitch asks JestAudioManager() first and draws nothing without one.
#include <string>

#include "platform/audio/AudioClip.h"

namespace eng {
class AudioSource;
}  // namespace eng

namespace AudioLinks {

bool JestAudioManager();

// The bank's next source; nullptr without an audio manager.
eng::AudioSource* Audio1Source();
eng::AudioSource* Audio2Source();
eng::AudioSource* Audio3Source();
eng::AudioSource* Audio4Source();
// A clip on the bank's next source.
void Audio1S(eng::AudioClipPtr clip, float pitch, float volume);
void Audio2S(eng::AudioClipPtr clip, float pitch, float volume);
void Audio3S(eng::AudioClipPtr clip, float pitch, float volume);
void Audio4S(eng::AudioClipPtr clip, float pitch, float volume);
// A sound by name, loaded in the background, on the bank's next source.
void Audio1FromString(const std::string& name, float pitch, float volume);
void Audio2FromString(const std::string& name, float pitch, float volume);
void Audio3FromString(const std::string& name, float pitch, float volume);
void Audio4FromString(const std::string& name, float pitch, float volume);

// The looping music source; nullptr without an audio manager.
eng::AudioSource* MusicSource();
void PlayMusic();
void PlayJingleSound(const std::string& name, float mnoznik);
// The mix that mutes the music, reached in `seconds` of real time.
void SnapMusicOff(float seconds);
// The mixer's pause snapshot, over `seconds`.
void SnapShotPausa(float seconds);

}  // namespace AudioLinks
