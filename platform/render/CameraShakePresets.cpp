/*
 * Loads the shake presets from a JSON file once, at construction, and answers lookups by index or
 * by name from that table. Each entry is checked on its own by ReadPreset, so a bad one is logged
 * and left out while the rest load. If the file can't be read or has the wrong shape, the table
 * stays empty and both lookups return null.
 */
#include "platform/render/CameraShakePresets.h"
#include "platform/core/JsonText.h"

#include <climits>
#include <limits>

#include "platform/core/FieldVisitor.h"
#include "platform/core/Log.h"
#include "platform/core/ObjectBuilder.h"

namespace eng {
namespace {

// A number field above 0 (kept as it is when missing).
bool ReadPositive(const Json& j, const char* key, float& out, std::string& error) {
  auto it = j.find(key);
  // The caller's value stands for a missing key; ShakePreset's defaults are above 0, so an entry
  // may omit both fields.
  if (it == j.end()) return out > 0;
  double v = 0;
  if (!JsonFiniteNumber(*it, v, std::numeric_limits<float>::max()) || v <= 0) {
    error = std::string("\"") + key + "\" must be a number above 0, got " + JsonPreview(*it);
    return false;
  }
  out = static_cast<float>(v);
  return true;
}

// On failure p may be partly filled, so the caller must drop it and use only the error.
bool ReadPreset(const Json& j, ShakePreset& p, std::string& error) {
  if (!j.is_object()) {
    error = "expected an object, got " + JsonPreview(j);
    return false;
  }
  auto idx = j.find("index");
  long long index = 0;
  if (idx == j.end() || !JsonWholeNumber(*idx, index, 0, INT_MAX)) {
    error = "\"index\" must be a whole number from 0";
    return false;
  }
  p.index = static_cast<int>(index);
  if (auto n = j.find("names"); n != j.end()) {
    if (!n->is_array()) {
      error = "\"names\" must be a list of names";
      return false;
    }
    for (const Json& s : *n) {
      if (!s.is_string()) {
        error = "\"names\" holds " + JsonPreview(s) + ", which is not a name";
        return false;
      }
      p.names.push_back(s.get<std::string>());
    }
  }
  if (auto s = j.find("strength"); s != j.end()) {
    float v[2];
    double both = 0;
    // A single number sets both axes: 0.5 becomes {0.5, 0.5}.
    if (JsonFiniteNumber(*s, both, std::numeric_limits<float>::max())) {
      p.strength = {static_cast<float>(both), static_cast<float>(both)};
    } else if (ReadFloats(*s, v, 2, 2)) {
      p.strength = {v[0], v[1]};
    } else {
      error = "\"strength\" must be a number or [x, y], got " + JsonPreview(*s);
      return false;
    }
  }
  // The && stops at the first bad field, so the error names that one.
  return ReadPositive(j, "duration", p.duration, error) &&
         ReadPositive(j, "frequency", p.frequency, error);
}

}  // namespace

CameraShakePresets::CameraShakePresets(Engine& engine) {
  std::filesystem::path file = engine.assetsDir() / "config" / "camera_shakes.json";
  Json doc;
  std::string error;
  if (!ObjectBuilder::ReadJsonFile(file, doc, error)) {
    Log::Warning("camera shakes: ", error, "; the camera will not shake");
    return;
  }
  // The tests run in this order so that "presets" is looked up only in an object known to have it.
  if (!doc.is_object() || !doc.contains("presets") || !doc["presets"].is_array()) {
    Log::Error("camera shakes: ", file.string(), ": expected {\"presets\": [...]}");
    return;
  }
  const Json& list = doc["presets"];
  for (size_t i = 0; i < list.size(); ++i) {
    ShakePreset p;
    if (!ReadPreset(list[i], p, error)) {
      Log::Error("camera shakes: ", file.string(), ": preset ", i, ": ", error, "; left out");
      continue;
    }
    // Only the index must be unique. A name used by two presets is accepted, and Find(name)
    // returns the earlier one.
    if (Find(p.index)) {
      Log::Error("camera shakes: ", file.string(), ": index ", p.index,
                 " is used twice; the first one counts");
      continue;
    }
    presets_.push_back(std::move(p));
  }
}

CameraShakePresets& CameraShakePresets::Get() {
  return Engine::Get().Service<CameraShakePresets>();
}

void CameraShakePresets::ReportMissing(const std::string& preset) {
  // insert() reports true only the first time a text is added, which limits each one to a single
  // warning.
  if (reported_.insert(preset).second) {
    Log::Warning("camera shakes: no preset ", preset, "; the camera does not shake for it");
  }
}

// The result points into presets_, so it must not be kept across SetPresets.
const ShakePreset* CameraShakePresets::Find(int index) const {
  for (auto& p : presets_) {
    if (p.index == index) return &p;
  }
  return nullptr;
}

const ShakePreset* CameraShakePresets::Find(std::string_view name) const {
  for (auto& p : presets_) {
    for (auto& n : p.names) {
      if (n == name) return &p;
    }
  }
  return nullptr;
}

}  // namespace eng
