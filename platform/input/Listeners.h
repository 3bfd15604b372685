#pragma once
// A list of callbacks that components join in OnEnable and leave in OnDisable, the way
// the game's gesture and change events work. Joining twice with the same method keeps
// one entry, leaving when not joined does nothing, and either may happen while the list
// is being called (a listener that leaves is not called afterwards; one that joins is
// called from the next call on). A component destroyed without leaving is skipped.
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "platform/core/Object.h"

namespace eng {

template <class Arg>
class Listeners {
 public:
  using Callback = std::function<void(const Arg&)>;

  template <class C>
  void Add(C* owner, void (C::*method)(const Arg&)) {
    Key key = KeyOf(owner, method);
    if (Find(key)) return;
    Insert(
        key, [owner, method](const Arg& a) { (owner->*method)(a); }, AnchorFor(owner));
  }
  template <class C>
  void Remove(C* owner, void (C::*method)(const Arg&)) {
    Erase([&](const Entry& e) { return e.key == KeyOf(owner, method); });
  }
  // A plain callback, one per owner: adding again replaces the previous one.
  void Add(const Object* owner, Callback fn) {
    AddPlain(static_cast<const void*>(owner), std::move(fn), AnchorOf(*owner));
  }
  void Add(const void* owner, Callback fn) { AddPlain(owner, std::move(fn), nullptr); }
  // Everything the owner added, methods and plain callbacks.
  void RemoveAll(const Object* owner) { RemoveAll(static_cast<const void*>(owner)); }
  void RemoveAll(const void* owner) {
    Erase([&](const Entry& e) { return e.key.owner == owner; });
  }
  void Clear() {
    Erase([](const Entry&) { return true; });
  }

  void Invoke(const Arg& arg) {
    if (entries_.empty()) return;
    std::vector<std::shared_ptr<Entry>> snapshot = entries_;
    for (auto& e : snapshot) {
      if (!e->live) continue;
      if (e->anchor && !e->anchor->object) {
        Erase([&](const Entry& x) { return &x == e.get(); });
        continue;
      }
      Callback fn = e->fn;  // the entry may be replaced during the call
      fn(arg);
    }
  }

  size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  template <class C>
  bool Contains(C* owner, void (C::*method)(const Arg&)) const {
    return Find(KeyOf(owner, method)) != nullptr;
  }

 private:
  struct Key {
    const void* owner = nullptr;
    std::array<unsigned char, 16> method{};
    bool operator==(const Key&) const = default;
  };
  struct Entry {
    Key key;
    Callback fn;
    std::shared_ptr<Anchor> anchor;
    bool live = true;
  };

  template <class C>
  static Key KeyOf(C* owner, void (C::*method)(const Arg&)) {
    static_assert(sizeof(method) <= 16, "member pointers larger than expected");
    Key k;
    k.owner = OwnerKey(owner);
    std::memcpy(k.method.data(), &method, sizeof(method));
    return k;
  }
  // Objects are known by their Object part, whatever else the class derives from.
  template <class C>
  static const void* OwnerKey(C* owner) {
    if constexpr (std::is_base_of_v<Object, C>) {
      return static_cast<const void*>(static_cast<const Object*>(owner));
    } else {
      return static_cast<const void*>(owner);
    }
  }
  template <class C>
  static std::shared_ptr<Anchor> AnchorFor(C* owner) {
    if constexpr (std::is_base_of_v<Object, C>) {
      return AnchorOf(*owner);
    } else {
      return nullptr;
    }
  }
  void AddPlain(const void* owner, Callback fn, std::shared_ptr<Anchor> anchor) {
    Key key;
    key.owner = owner;
    if (Entry* e = Find(key)) {
      e->fn = std::move(fn);
      return;
    }
    Insert(key, std::move(fn), std::move(anchor));
  }
  void Insert(Key key, Callback fn, std::shared_ptr<Anchor> anchor) {
    auto e = std::make_shared<Entry>();
    e->key = key;
    e->fn = std::move(fn);
    e->anchor = std::move(anchor);
    entries_.push_back(std::move(e));
  }
  Entry* Find(const Key& key) const {
    for (auto& e : entries_) {
      if (e->key == key) return e.get();
    }
    return nullptr;
  }
  template <class Pred>
  void Erase(Pred pred) {
    std::erase_if(entries_, [&](const std::shared_ptr<Entry>& e) {
      if (!pred(*e)) return false;
      e->live = false;
      return true;
    });
  }

  std::vector<std::shared_ptr<Entry>> entries_;
};

}  // namespace eng
