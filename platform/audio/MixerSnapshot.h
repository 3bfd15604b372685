#pragma once

#include <array>
#include <string>

#include "platform/audio/AudioGroup.h"

namespace eng {

// Group gains are in decibels: 0 dB leaves a group as it is, kSilenceDb and below is silence, and
// nothing is boosted past kMaxGainDb. Snapshots blend linearly in dB, so a fade sounds even rather
// than dropping out near its end.
inline constexpr float kSilenceDb = -80.0f;
inline constexpr float kMaxGainDb = 20.0f;

float AudioDbToGain(float db);
float ClampGainDb(float db);

// A named set of gains, one per group; the game switches between these (normal play, pause, a
// jingle over ducked music, music off).
struct MixerSnapshot {
  std::string name;
  std::array<float, kAudioGroupCount> gainDb{};  // indexed by AudioGroup

  float Gain(AudioGroup group) const { return gainDb[static_cast<int>(group)]; }
};

}  // namespace eng
