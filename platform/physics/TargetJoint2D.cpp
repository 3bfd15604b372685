/*
 * Drags one point of the body towards a world target through a Box2D mouse joint whose fixed side
 * is the ground body. Create builds the joint from the stored fields, and PreStep then refreshes
 * its spring from them. Target and force changes go straight to a live joint, frequency and
 * damping wait for PreStep, and a new anchor marks the joint dirty.
 */
#include "platform/physics/TargetJoint2D.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/PhysicsMath.h"

namespace eng {

REGISTER_COMPONENT(TargetJoint2D);

void TargetJoint2D::JointFields(FieldVisitor& v) {
  v("anchor", anchor_);
  v("target", target_);
  v("autoConfigureTarget", autoTarget_);
  v("maxForce", maxForce_);
  v("frequency", frequency_);
  v("dampingRatio", dampingRatio_);
}

b2Joint* TargetJoint2D::Create(b2World& world, b2Body* own, b2Body* ground) {
  Vec3 a = transform().TransformPoint(Vec3(anchor_));
  b2MouseJointDef def;
  def.bodyA = ground;
  def.bodyB = own;
  // The joint grips the body where the target first is; start it at the anchor.
  def.target = b2Vec2(a.x, a.y);
  def.maxForce = std::max(maxForce_, 0.0f);
  // The floor of 0.01 keeps the spring alive: a frequency of 0 would give zero stiffness and zero
  // damping.
  b2LinearStiffness(def.stiffness, def.damping, std::max(frequency_, 0.01f),
                    std::max(dampingRatio_, 0.0f), ground, own);
  auto* j = static_cast<b2MouseJoint*>(world.CreateJoint(&def));
  // Automatic targeting is used up here, so a later Create keeps target_ instead of snapping it to
  // the anchor again.
  if (autoTarget_) {
    target_ = a.xy();
    autoTarget_ = false;
  }
  j->SetTarget(physmath::ToB2(target_));
  return j;
}

void TargetJoint2D::PreStep() {
  b2MouseJoint* m = mouse();
  if (!m) return;
  float stiffness, damping;
  // Stiffness and damping scale with the bodies' mass, so they are worked out again from the
  // current masses.
  b2LinearStiffness(stiffness, damping, std::max(frequency_, 0.01f), std::max(dampingRatio_, 0.0f),
                    m->GetBodyA(), m->GetBodyB());
  m->SetStiffness(stiffness);
  m->SetDamping(damping);
}

void TargetJoint2D::SetAnchor(Vec2 a) {
  anchor_ = a;
  MarkDirty();
}

void TargetJoint2D::SetTarget(Vec2 worldPoint) {
  target_ = worldPoint;
  autoTarget_ = false;
  if (b2MouseJoint* m = mouse()) m->SetTarget(physmath::ToB2(worldPoint));
}

void TargetJoint2D::SetAutoConfigureTarget(bool on) { autoTarget_ = on; }

void TargetJoint2D::SetMaxForce(float newtons) {
  maxForce_ = newtons;
  if (b2MouseJoint* m = mouse()) m->SetMaxForce(std::max(newtons, 0.0f));
}

void TargetJoint2D::SetFrequency(float hz) { frequency_ = hz; }

void TargetJoint2D::SetDampingRatio(float r) { dampingRatio_ = r; }

b2MouseJoint* TargetJoint2D::mouse() const { return static_cast<b2MouseJoint*>(joint()); }

}  // namespace eng
