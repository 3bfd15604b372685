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
struct MixerSettings {
  std::vector<MixerSnapshot> snapshots;
  std::string initial;

  // Both log one line naming the file and the field and return nothing on bad data.
  static std::optional<MixerSettings> LoadFile(const std::string& path);
  static std::optional<MixerSettings> Parse(const std::string& text, const std::string& source);
};

}  // namespace eng
