/*
 * Answers questions about the two sides of a contact through references that are read again at
 * each call, so a side destroyed by an earlier handler gives null instead of a dead pointer. The
 * contact points are borrowed, not copied.
 */
#include "platform/physics/Collision2D.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace eng {

Collision2D::Collision2D(Collider2D* self, Collider2D* other,
                         std::span<const ContactPoint2D> points, Vec2 relativeVelocity)
    : self_(self), other_(other), points_(points), relativeVelocity_(relativeVelocity) {}

Rigidbody2D* Collision2D::rigidbody() const {
  Collider2D* c = other_.get();
  return c ? c->attachedRigidbody() : nullptr;
}

Rigidbody2D* Collision2D::otherRigidbody() const {
  Collider2D* c = self_.get();
  return c ? c->attachedRigidbody() : nullptr;
}

GameObject* Collision2D::gameObject() const {
  Collider2D* c = other_.get();
  return c ? &c->gameObject() : nullptr;
}

Transform* Collision2D::transform() const {
  Collider2D* c = other_.get();
  return c ? &c->transform() : nullptr;
}

// A bad index, or any index when there are no contacts, gives a value-initialised point.
ContactPoint2D Collision2D::GetContact(int index) const {
  if (index < 0 || index >= contactCount()) return {};
  return points_[index];
}

}  // namespace eng
