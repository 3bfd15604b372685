/*
 * Turns layer masks from JSON into 32 bits. ParseMask sends numbers to FromNumber and names to
 * AddName, which looks each one up in a table and sets its bit. The table comes from the caller or
 * from Project, which loads it through Read and keeps it for the rest of the run. Errors in a mask
 * go back to the caller as text, while errors in the table are logged.
 */
#include "platform/core/LayerNames.h"

#include <limits>
#include <mutex>
#include <nlohmann/json.hpp>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/ObjectBuilder.h"

namespace eng {

namespace {

std::string_view Trim(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

std::string Known(const LayerNames::Names& names) {
  if (names.empty()) return "the layer table names none";
  std::string list;
  for (const auto& [name, number] : names) list += (list.empty() ? "" : ", ") + name;
  return "known: " + list;
}

// Sets one bit per name and keeps those already set: with Ground at 13 and Enemies at 15, the two
// names give 8192 + 32768 = 40960.
bool AddName(std::string_view name, const LayerNames::Names& names, uint32_t& bits,
             std::string& error) {
  auto it = names.find(Trim(name));
  if (it == names.end()) {
    error = "unknown layer '" + std::string(Trim(name)) + "' (" + Known(names) + ")";
    return false;
  }
  bits |= 1u << it->second;
  return true;
}

// Unsigned is tested first because the library counts unsigned numbers as integers too. 4294967296
// is one past the top and fails; -1 becomes 0xFFFFFFFF. Fractions fail as well.
bool FromNumber(const nlohmann::json& j, uint32_t& out) {
  if (j.is_number_unsigned()) {
    if (j.get<uint64_t>() > std::numeric_limits<uint32_t>::max()) return false;
    out = static_cast<uint32_t>(j.get<uint64_t>());
    return true;
  }
  if (j.is_number_integer()) {
    // -1 and other negative 32-bit numbers: the same bits ("every layer").
    if (j.get<int64_t>() < std::numeric_limits<int32_t>::min()) return false;
    out = static_cast<uint32_t>(static_cast<int32_t>(j.get<int64_t>()));
    return true;
  }
  return false;
}

}  // namespace

// Adds to what `out` already holds; a name that is there takes the new number.
bool LayerNames::Read(const nlohmann::json& layers, const std::string& source, Names& out) {
  if (!layers.is_object()) {
    Log::Error("layer table ", source, ": \"layers\" must map names to numbers 0..31");
    return false;
  }
  for (const auto& [name, number] : layers.items()) {
    if (!number.is_number_integer() || number.get<int>() < 0 || number.get<int>() > 31) {
      Log::Error("layer table ", source, ": layer '", name, "' has ", number.dump(),
                 ", not a number from 0 to 31; skipped");
      continue;
    }
    out[name] = number.get<int>();
  }
  return true;
}

const LayerNames::Names& LayerNames::Project() {
  // Loads may run off the main thread; each assets folder's table is read once.
  static std::mutex mutex;
  static std::map<std::filesystem::path, Names> tables;
  static const Names none;
  if (!Engine::Exists()) return none;
  const std::filesystem::path file = DefaultFile(Engine::Get().assetsDir());
  std::lock_guard lock(mutex);
  // The entry goes in before the file is read, so a failed read leaves an empty table that is
  // neither retried nor logged again. References stay valid because a std::map does not move its
  // entries.
  auto [it, added] = tables.try_emplace(file);
  if (added) {
    nlohmann::json doc;
    std::string error;
    if (!ObjectBuilder::ReadJsonFile(file, doc, error)) {
      Log::Error("layer names: ", error, "; masks written by name do not load");
    } else if (!doc.is_object() || !doc.contains("layers")) {
      Log::Error("layer names: ", file.string(), " has no \"layers\"");
    } else {
      Read(doc["layers"], file.string(), it->second);
    }
  }
  return it->second;
}

bool LayerNames::ParseMask(const nlohmann::json& j, const Names& names, uint32_t& out,
                           std::string& error) {
  // Collected apart from `out`, which is written only once the entire mask has parsed.
  uint32_t bits = 0;
  if (j.is_number()) {
    if (!FromNumber(j, bits)) {
      error = "expected a layer mask of 32 bits, got " + j.dump();
      return false;
    }
  } else if (j.is_string()) {
    std::string_view text = j.get_ref<const std::string&>();
    // Blank text is an empty mask, but an empty part between or after bars is not: "Ground|" fails
    // on the name ''.
    if (!Trim(text).empty()) {
      for (size_t start = 0;;) {
        const size_t bar = text.find('|', start);
        if (!AddName(text.substr(start, bar - start), names, bits, error)) return false;
        if (bar == std::string_view::npos) break;
        start = bar + 1;
      }
    }
  } else if (j.is_array()) {
    for (const nlohmann::json& name : j) {
      if (!name.is_string()) {
        error = "expected layer names in the list, got " + name.dump();
        return false;
      }
      // List entries are looked up whole, so a '|' inside one does not split it.
      if (!AddName(name.get_ref<const std::string&>(), names, bits, error)) return false;
    }
  } else {
    error = "expected a layer mask: a number, [\"Layer\", ...] or \"Layer|Layer\"; got " + j.dump();
    return false;
  }
  out = bits;
  return true;
}

bool LayerNames::ParseMask(const nlohmann::json& j, uint32_t& out, std::string& error) {
  static const Names none;
  const bool named = j.is_string() || j.is_array();
  return ParseMask(j, named ? Project() : none, out, error);
}

}  // namespace eng
