#include "platform/render/CameraShakePresets.h"

#include "platform/core/FieldVisitor.h"
#include "platform/core/Log.h"
#include "platform/core/ObjectBuilder.h"

namespace eng {
namespace {

bool ReadPreset(const Json& j, ShakePreset& p, std::string& error) {
  if (!j.is_object()) {
    error = "expected an object";
    return false;
  }
  auto idx = j.find("index");
  if (idx == j.end() || !idx->is_number_integer() || idx->get<int>() < 0) {
    error = "\"index\" must be a whole number from 0";
    return false;
  }
  p.index = idx->get<int>();
  if (auto n = j.find("names"); n != j.end()) {
    if (!n->is_array()) {
      error = "\"names\" must be a list of names";
      return false;
    }
    for (const Json& s : *n) {
      if (s.is_string()) p.names.push_back(s.get<std::string>());
    }
  }
  if (auto s = j.find("strength"); s != j.end()) {
    float v[2];
    if (s->is_number()) {
      p.strength = {s->get<float>(), s->get<float>()};
    } else if (ReadFloats(*s, v, 2, 2)) {
      p.strength = {v[0], v[1]};
    } else {
      error = "\"strength\" must be a number or [x, y]";
      return false;
    }
  }
  p.duration = j.value("duration", p.duration);
  p.frequency = j.value("frequency", p.frequency);
  if (p.duration <= 0 || p.frequency <= 0) {
    error = "\"duration\" and \"frequency\" must be above 0";
    return false;
  }
  return true;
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
