#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace eng {

// The mixer's output groups. Fx, Music and Jingle all feed Master; Master feeds the listener.
enum class AudioGroup : int { Master = 0, Fx = 1, Music = 2, Jingle = 3 };

inline constexpr int kAudioGroupCount = 4;
inline constexpr std::array<AudioGroup, kAudioGroupCount> kAllAudioGroups = {
    AudioGroup::Master, AudioGroup::Fx, AudioGroup::Music, AudioGroup::Jingle};

std::string_view AudioGroupName(AudioGroup group);
std::optional<AudioGroup> AudioGroupFromName(std::string_view name);

}  // namespace eng
