#pragma once
// Values a tween can reach by name, per component class: a tween fades a named alpha
// or blends a named colour without the tween code knowing the class. Register from a
// static initialiser in the class's .cpp:
//
//   static const bool kTweenables =
//       TweenProperties::Register<Panel>("alpha", &Panel::alpha, &Panel::SetAlpha);
//
// Getters and setters are anything std::invoke takes with a T& (member functions,
// member fields for getters, lambdas). A getter that yields a Color makes a colour
// property, anything else a float one. A property registered on a base class serves
// its subclasses too.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace eng {

class TweenProperties {
 public:
  template <class V>
  struct Property {
    std::string name;
    std::type_index type = typeid(void);
    std::function<bool(const Component&)> matches;
    std::function<V(Component&)> get;
    std::function<void(Component&, V)> set;
  };
  using FloatProperty = Property<float>;
  using ColorProperty = Property<Color>;

  template <class T, class G, class S>
  static bool Register(std::string name, G getter, S setter) {
    static_assert(std::is_base_of_v<Component, T>, "tween properties live on components");
    using Raw = std::remove_cvref_t<std::invoke_result_t<G&, T&>>;
    using V = std::conditional_t<std::is_same_v<Raw, Color>, Color, float>;
    Property<V> p;
    p.name = std::move(name);
    p.type = typeid(T);
    p.matches = [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; };
    p.get = [getter](Component& c) {
      return static_cast<V>(std::invoke(getter, static_cast<T&>(c)));
    };
    p.set = [setter](Component& c, V v) { std::invoke(setter, static_cast<T&>(c), v); };
    Add(std::move(p));
    return true;
  }

  // Null, with a log line naming class and property, when there is no such property.
  // The pointer holds until the next Register.
  static const FloatProperty* FindFloat(const Component& c, std::string_view name);
  static const ColorProperty* FindColor(const Component& c, std::string_view name);

 private:
  static void Add(FloatProperty p);
  static void Add(ColorProperty p);
};

}  // namespace eng
