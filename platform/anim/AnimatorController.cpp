/*
 * Looks up parameters, layers and states by name and derives the numbers used to compare states.
 * Index must run after the lists are filled or changed: FindParameter reads the table it builds,
 * while FindLayer and FindState scan the lists directly.
 */
#include "platform/anim/AnimatorController.h"

#include <cstdint>

namespace eng {

int AnimatorLayerData::FindState(std::string_view state) const {
  for (size_t i = 0; i < states.size(); ++i) {
    if (states[i].name == state) return static_cast<int>(i);
  }
  // "Layer.State", as code that names the layer writes it.
  size_t dot = state.find('.');
  // With a layer named Base, "Base.Run" fails the exact match above, then loses its prefix and is
  // searched again as "Run".
  if (dot != std::string_view::npos && state.substr(0, dot) == name) {
    return FindState(state.substr(dot + 1));
  }
  return -1;
}

int AnimatorController::FindParameter(std::string_view parameter) const {
  auto it = parameterIndex_.find(std::string(parameter));
  return it == parameterIndex_.end() ? -1 : it->second;
}

int AnimatorController::FindLayer(std::string_view layer) const {
  for (size_t i = 0; i < layers.size(); ++i) {
    if (layers[i].name == layer) return static_cast<int>(i);
  }
  return -1;
}

void AnimatorController::Index() {
  parameterIndex_.clear();
  for (size_t i = 0; i < parameters.size(); ++i) {
    // emplace keeps the first entry, so of two parameters with the same name the earlier one is
    // found.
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
    // The unsigned cast gives bytes above 127 the same value whether char is signed or not.
    h ^= static_cast<uint8_t>(c);
    h *= 16777619u;
  }
  return static_cast<int>(h);
}

}  // namespace eng
