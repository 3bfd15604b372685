#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/audio/MixerSnapshot.h"

namespace eng {

// The mixer's data file (assets/sounds/mixer.json):
//   { "initial": "Normal",
//     "snapshots": { "Normal": { "Master": 0, "Fx": 0, "Music": 0, "Jingle": 0 }, ... } }
// Gains are in dB (see MixerSnapshot.h); a group a snapshot leaves out stays at 0 dB.
// An optional "trim": { "Music": -9, ... } sets each group's level under every snapshot, so
// that the sum keeps its headroom while the snapshots keep their steps between each other.
struct MixerSettings {
  std::vector<MixerSnapshot> snapshots;
  std::array<float, kAudioGroupCount> trimDb{};
  std::string initial;

  // Both log one line naming the file and the field and return nothing on bad data.
  static std::optional<MixerSettings> LoadFile(const std::string& path);
  static std::optional<MixerSettings> Parse(const std::string& text, const std::string& source);
};

}  // namespace eng
