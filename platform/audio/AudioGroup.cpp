/*
 * Converts between groups and their names; kNames is indexed by enum value, so its order must
 * match AudioGroup, and an unknown name gives nullopt.
 */
#include "platform/audio/AudioGroup.h"

namespace eng {

namespace {
constexpr std::array<std::string_view, kAudioGroupCount> kNames = {"Master", "Fx", "Music",
                                                                   "Jingle"};
}

std::string_view AudioGroupName(AudioGroup group) { return kNames[static_cast<int>(group)]; }

// The match is exact and case-sensitive: "Fx" is found, "fx" is not.
std::optional<AudioGroup> AudioGroupFromName(std::string_view name) {
  for (AudioGroup g : kAllAudioGroups) {
    if (AudioGroupName(g) == name) return g;
  }
  return std::nullopt;
}

}  // namespace eng
