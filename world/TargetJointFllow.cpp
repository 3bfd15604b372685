/*
 * Each physics step hands the target body's position to the joint and its angle to the follower.
 */
#include "world/TargetJointFllow.h"

#include "platform/core/FieldVisitor.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/physics/TargetJoint2D.h"

REGISTER_COMPONENT(TargetJointFllow);

void TargetJointFllow::Fields(eng::FieldVisitor& v) {
  v("TargJointToFallow", TargJointToFallow);
  v("Rig", Rig);
  v("Target", Target);
}

void TargetJointFllow::FixedUpdate() {
  // Without a target neither is written; the joint and the follower are each optional as well.
  if (!Target) return;
  if (TargJointToFallow) TargJointToFallow->SetTarget(Target->position());
  if (Rig) Rig->MoveRotation(Target->rotation());
}
