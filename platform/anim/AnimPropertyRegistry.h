#pragma once
// Properties of components that clips may animate, by the component's registered class
// name and a property name ("SpriteRenderer" / "color.a"). Renderers register theirs;
// the clip players find them when they bind a clip to an object.
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/core/Math.h"

namespace eng {

class Component;
class GameObject;

struct AnimFloatProperty {
  std::function<float(Component&)> get;
  std::function<void(Component&, float)> set;
  // Which component of an object it belongs to; unset: the one registered under the
  // type's name. A base class ("Renderer") sets it to take any of its kind.
  std::function<Component*(GameObject&)> find;
};

class AnimPropertyRegistry {
 public:
  static AnimPropertyRegistry& Get();

  using Finder = std::function<Component*(GameObject&)>;
  void RegisterFloat(const std::string& type, const std::string& property,
                     std::function<float(Component&)> get,
                     std::function<void(Component&, float)> set, Finder find = nullptr);
  // A colour as four channels "<property>.r/.g/.b/.a"; "alpha" is taken as another
  // name for "<property>.a" when the type has no other alpha.
  void RegisterColor(const std::string& type, const std::string& property,
                     std::function<Color(Component&)> get,
                     std::function<void(Component&, Color)> set, Finder find = nullptr);
  template <class C>
  void RegisterColorOf(const std::string& type, const std::string& property,
                       std::function<Color(C&)> get, std::function<void(C&, Color)> set,
                       Finder find = nullptr) {
    RegisterColor(
        type, property, [get](Component& c) { return get(static_cast<C&>(c)); },
        [set](Component& c, Color v) { set(static_cast<C&>(c), v); }, std::move(find));
  }

  const AnimFloatProperty* Find(std::string_view type, std::string_view property) const;

 private:
  std::unordered_map<std::string, AnimFloatProperty> entries_;
};

}  // namespace eng
