/*
 * Reads mixer settings from JSON text and checks them field by field. LoadFile only fetches the
 * text; Parse does the rest and can be used without a file, with source serving just as the label
 * in messages. The first bad field logs one error through Fail and gives up the whole result, so a
 * caller gets complete settings or nullopt.
 */
#include "platform/audio/MixerSettings.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/audio/AudioLog.h"

namespace eng {

namespace {

// Returns the empty result itself, so each check can log and leave in one statement.
std::optional<MixerSettings> Fail(const std::string& source, const std::string& what) {
  AudioLogError(source + ": " + what);
  return std::nullopt;
}

}  // namespace

std::optional<MixerSettings> MixerSettings::LoadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return Fail(path, "cannot open the mixer settings");
  std::stringstream text;
  text << in.rdbuf();
  return Parse(text.str(), path);
}

std::optional<MixerSettings> MixerSettings::Parse(const std::string& text,
                                                  const std::string& source) {
  // The false turns exceptions off; bad text comes back as a discarded value instead.
  const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
  if (doc.is_discarded()) return Fail(source, "not valid JSON");
  if (!doc.is_object()) return Fail(source, "top level must be an object");
  const auto snaps = doc.find("snapshots");
  if (snaps == doc.end() || !snaps->is_object() || snaps->empty()) {
    return Fail(source, "field 'snapshots': must be an object of named snapshots");
  }
  MixerSettings settings;
  for (const auto& [name, groups] : snaps->items()) {
    const std::string field = "snapshots." + name;
    if (!groups.is_object()) return Fail(source, "field '" + field + "': must be an object");
    // Groups the snapshot does not mention stay at 0 dB.
    MixerSnapshot snapshot{name, {}};
    for (const auto& [groupName, gain] : groups.items()) {
      const auto group = AudioGroupFromName(groupName);
      if (!group) {
        return Fail(source, "field '" + field + "." + groupName +
                                "': unknown group (Master, Fx, Music, Jingle)");
      }
      if (!gain.is_number()) {
        return Fail(source, "field '" + field + "." + groupName + "': must be a gain in dB");
      }
      snapshot.gainDb[static_cast<int>(*group)] = ClampGainDb(gain.get<float>());
    }
    settings.snapshots.push_back(std::move(snapshot));
  }
  // Optional, unlike the snapshots, but a trim that is present has to be well formed.
  if (const auto trim = doc.find("trim"); trim != doc.end()) {
    if (!trim->is_object()) return Fail(source, "field 'trim': must be an object of group gains");
    for (const auto& [groupName, gain] : trim->items()) {
      const auto group = AudioGroupFromName(groupName);
      if (!group || !gain.is_number()) {
        return Fail(source, "field 'trim." + groupName + "': must be a known group's gain in dB");
      }
      settings.trimDb[static_cast<int>(*group)] = ClampGainDb(gain.get<float>());
    }
  }
  const auto initial = doc.find("initial");
  if (initial != doc.end()) {
    if (!initial->is_string()) return Fail(source, "field 'initial': must be a snapshot name");
    settings.initial = initial->get<std::string>();
    // Checked against this document's snapshots only: "Normal" is accepted here just when the text
    // defines it, although the mixer has one built in.
    const bool known =
        std::any_of(settings.snapshots.begin(), settings.snapshots.end(),
                    [&](const MixerSnapshot& s) { return s.name == settings.initial; });
    if (!known)
      return Fail(source, "field 'initial': no snapshot named '" + settings.initial + "'");
  }
  return settings;
}

}  // namespace eng
