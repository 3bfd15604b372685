#pragma once
// A pooled object handed out again gets new identities for itself and all its parts, so
// the handles its own components keep to those parts read empty from its second use on.
// These renew such a handle when it still points into the object's own tree; a handle to
// anything else stays as it is. The pointer is only compared, never followed, until it
// has been found among the living parts.
#include <type_traits>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

namespace WlasneCzesci {

template <class T>
bool Nalezy(const eng::GameObject& g, const T* p) {
  if constexpr (std::is_same_v<T, eng::GameObject>) {
    if (&g == p) return true;
  } else if constexpr (std::is_same_v<T, eng::Transform>) {
    if (&g.transform() == p) return true;
  } else {
    for (const auto& c : g.components()) {
      if (dynamic_cast<const T*>(c.get()) == p) return true;
    }
  }
  for (const auto& ch : g.children()) {
    if (Nalezy(*ch, p)) return true;
  }
  return false;
}

template <class T>
void Odnow(eng::Ref<T>& r, const eng::GameObject& owner) {
  T* p = r.rawPointer();
  if (r || !p) return;
  if (Nalezy(owner, static_cast<const T*>(p))) r.Reset(p);
}

template <class T>
void Odnow(std::vector<eng::Ref<T>>& refs, const eng::GameObject& owner) {
  for (auto& r : refs) Odnow(r, owner);
}

}  // namespace WlasneCzesci
