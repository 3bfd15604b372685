#include "platform/anim/AnimatorController.h"

#include <cstdint>

namespace eng {

int AnimatorLayerData::FindState(std::string_view name) const {
  for (size_t i = 0; i < states.size(); ++i) {
    if (states[i].name == name) return static_cast<int>(i);
  }
  // "Layer.State", as code that names the layer writes it.
  size_t dot = name.find('.');
  if (dot != std::string_view::npos && name.substr(0, dot) == this->name) {
    return FindState(name.substr(dot + 1));
  }
  return -1;
}

int AnimatorController::FindParameter(std::string_view name) const {
  auto it = parameterIndex_.find(std::string(name));
  return it == parameterIndex_.end() ? -1 : it->second;
}

int AnimatorController::FindLayer(std::string_view name) const {
  for (size_t i = 0; i < layers.size(); ++i) {
    if (layers[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

void AnimatorController::Index() {
  parameterIndex_.clear();
  for (size_t i = 0; i < parameters.size(); ++i) {
    parameterIndex_.emplace(parameters[i].name, static_cast<int>(i));
  }
  for (auto& layer : layers) {
    for (auto& s : layer.states) {
      s.fullPath = layer.name + "." + s.name;
      s.shortNameHash = StringToHash(s.name);
      s.fullPathHash = StringToHash(s.fullPath);
      s.tagHash = StringToHash(s.tag);
    }
  }
}

int AnimatorController::StringToHash(std::string_view name) {
  // FNV-1a: cheap, and the same on every run and platform.
  uint32_t h = 2166136261u;
  for (char c : name) {
    h ^= static_cast<uint8_t>(c);
    h *= 16777619u;
  }
  return static_cast<int>(h);
}

}  // namespace eng
