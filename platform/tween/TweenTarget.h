#pragma once
// What a tween works on, held weakly: the object it writes (a game object, or one of
// its components) and the game object that owns it. A tween whose target has died ends
// silently at its next update; killing "all tweens of an object" matches the owner.
#include <memory>

#include "platform/core/Object.h"

namespace eng {

class Transform;

class TweenTarget {
 public:
  TweenTarget() = default;
  TweenTarget(std::nullptr_t) {}            // NOLINT: a tween with no target
  TweenTarget(const Object* object);        // NOLINT: a game object or a component
  TweenTarget(const Object& object);        // NOLINT
  TweenTarget(const Transform& transform);  // NOLINT: its game object

  bool empty() const { return !self_; }
  // True for a tween with no target.
  bool alive() const;
  bool IsSelf(const Object& o) const;
  bool IsOwnedBy(const Object& o) const;

 private:
  std::shared_ptr<Anchor> self_;
  std::shared_ptr<Anchor> owner_;
  // A pooled target handed out again is a new life: tweens of the old one end.
  uint32_t selfLife_ = 0;
  uint32_t ownerLife_ = 0;
};

}  // namespace eng
