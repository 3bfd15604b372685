/*
 * Finds the body and transform behind a ray hit through its collider, null for a miss, and lists
 * the joint settings' fields for a visitor.
 */
#include "platform/physics/PhysicsTypes.h"

#include "platform/core/FieldVisitor.h"
#include "platform/physics/Collider2D.h"

namespace eng {

Rigidbody2D* RaycastHit2D::rigidbody() const {
  return collider ? collider->attachedRigidbody() : nullptr;
}

Transform* RaycastHit2D::transform() const { return collider ? &collider->transform() : nullptr; }

// The strings are the names a visitor sees, so they are independent of the member names.
void JointMotor2D::Fields(FieldVisitor& v) {
  v("motorSpeed", motorSpeed);
  v("maxMotorTorque", maxMotorTorque);
}

void JointSuspension2D::Fields(FieldVisitor& v) {
  v("dampingRatio", dampingRatio);
  v("frequency", frequency);
  v("angle", angle);
}

void JointAngleLimits2D::Fields(FieldVisitor& v) {
  v("min", min);
  v("max", max);
}

}  // namespace eng
