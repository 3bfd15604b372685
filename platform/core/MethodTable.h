#pragma once
// Methods callable by name: UI click bindings, animation events, messages sent to an
// object. Each registered component class lists the methods it offers.
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <variant>

namespace eng {

class Component;
class GameObject;

// The optional argument of a call by name.
using MethodArg = std::variant<std::monostate, int, float, bool, std::string, GameObject*>;

class MethodTable {
 public:
  using Invoker = std::function<void(Component&, const MethodArg&)>;

  template <class C>
  void Add(std::string name, void (C::*m)()) {
    entries_[std::move(name)] = [m](Component& c, const MethodArg&) { (static_cast<C&>(c).*m)(); };
  }
  template <class C, class A>
  void Add(std::string name, void (C::*m)(A)) {
    using Arg = std::remove_cvref_t<A>;
    entries_[std::move(name)] = [m](Component& c, const MethodArg& a) {
      (static_cast<C&>(c).*m)(Convert<Arg>(a));
    };
  }
  // Any callable taking (C&, const MethodArg&), for setters with an editor value.
  void AddRaw(std::string name, Invoker f) { entries_[std::move(name)] = std::move(f); }

  const Invoker* Find(std::string_view name) const {
    auto it = entries_.find(std::string(name));
    return it == entries_.end() ? nullptr : &it->second;
  }
  bool empty() const { return entries_.empty(); }

  template <class Arg>
  static Arg Convert(const MethodArg& a) {
    if constexpr (std::is_same_v<Arg, std::string>) {
      if (auto* s = std::get_if<std::string>(&a)) return *s;
      return {};
    } else if constexpr (std::is_same_v<Arg, GameObject*>) {
      if (auto* g = std::get_if<GameObject*>(&a)) return *g;
      return nullptr;
    } else if constexpr (std::is_arithmetic_v<Arg> || std::is_enum_v<Arg>) {
      if (auto* i = std::get_if<int>(&a)) return static_cast<Arg>(*i);
      if (auto* f = std::get_if<float>(&a)) return static_cast<Arg>(*f);
      if (auto* b = std::get_if<bool>(&a)) return static_cast<Arg>(*b);
      return Arg{};
    } else {
      static_assert(sizeof(Arg) == 0, "unsupported argument type for a method called by name");
    }
  }

 private:
  std::unordered_map<std::string, Invoker> entries_;
};

}  // namespace eng
