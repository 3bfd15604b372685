/*
 * Keeps getters, setters and finders of animatable component properties in one map, keyed by type
 * and property together. A colour is split into float channels, so both registration calls end in
 * RegisterFloat, and Find builds the same key to look an entry up. Registering a pair again
 * replaces its entry.
 */
#include "platform/anim/AnimPropertyRegistry.h"

namespace eng {
namespace {

// The newline keeps the parts apart: "ab" with "c" and "a" with "bc" give different keys.
std::string Key(std::string_view type, std::string_view property) {
  std::string k(type);
  k += '\n';
  k += property;
  return k;
}

}  // namespace

AnimPropertyRegistry& AnimPropertyRegistry::Get() {
  static AnimPropertyRegistry registry;
  return registry;
}

void AnimPropertyRegistry::RegisterFloat(const std::string& type, const std::string& property,
                                         std::function<float(Component&)> get,
                                         std::function<void(Component&, float)> set, Finder find) {
  entries_[Key(type, property)] = {std::move(get), std::move(set), std::move(find)};
}

void AnimPropertyRegistry::RegisterColor(const std::string& type, const std::string& property,
                                         std::function<Color(Component&)> get,
                                         std::function<void(Component&, Color)> set, Finder find) {
  static constexpr const char* kChannels[] = {".r", ".g", ".b", ".a"};
  for (int ch = 0; ch < 4; ++ch) {
    auto channelGet = [get, ch](Component& c) {
      Color v = get(c);
      return v[ch];
    };
    // Reads the whole colour, changes one channel and writes it back, so the other three keep
    // their present values.
    auto channelSet = [get, set, ch](Component& c, float value) {
      Color v = get(c);
      v[ch] = value;
      set(c, v);
    };
    RegisterFloat(type, property + kChannels[ch], channelGet, channelSet, find);
    // A type's second colour finds "alpha" taken and leaves it with the first.
    if (ch == 3 && !Find(type, "alpha")) {
      RegisterFloat(type, "alpha", channelGet, channelSet, find);
    }
  }
}

const AnimFloatProperty* AnimPropertyRegistry::Find(std::string_view type,
                                                    std::string_view property) const {
  auto it = entries_.find(Key(type, property));
  return it == entries_.end() ? nullptr : &it->second;
}

}  // namespace eng
