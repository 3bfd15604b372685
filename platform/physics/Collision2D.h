#pragma once
// What a collision call hands its receiver, seen from the receiver: `collider()` is
// the other collider and `otherCollider()` the receiver's own (the naming the game's
// code was written against). Valid during the call only.
#include <span>

#include "platform/core/Object.h"
#include "platform/physics/PhysicsTypes.h"

namespace eng {

class GameObject;

class Collision2D {
 public:
  Collision2D(Collider2D* self, Collider2D* other, std::span<const ContactPoint2D> points,
              Vec2 relativeVelocity);

  // Null once destroyed (a handler may destroy either side).
  Collider2D* collider() const { return other_.get(); }
  Collider2D* otherCollider() const { return self_.get(); }
  Rigidbody2D* rigidbody() const;
  Rigidbody2D* otherRigidbody() const;
  GameObject* gameObject() const;
  Transform* transform() const;
  // The other's velocity minus the receiver's at the contact, taken before the step
  // resolved the impact for a new collision.
  Vec2 relativeVelocity() const { return relativeVelocity_; }
  // May be empty (an exit has none).
  std::span<const ContactPoint2D> contacts() const { return points_; }
  int contactCount() const { return static_cast<int>(points_.size()); }
  ContactPoint2D GetContact(int index) const;
  bool enabled() const { return true; }

 private:
  Ref<Collider2D> self_;
  Ref<Collider2D> other_;
  std::span<const ContactPoint2D> points_;
  Vec2 relativeVelocity_;
};

}  // namespace eng
