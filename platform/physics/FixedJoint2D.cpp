/*
 * Builds a Box2D weld joint from the stored spring settings; a setter marks the joint dirty, so a
 * new value takes effect at the next build.
 */
#include "platform/physics/FixedJoint2D.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "platform/core/FieldVisitor.h"
#include "platform/core/TypeRegistry.h"

namespace eng {

REGISTER_COMPONENT(FixedJoint2D);

void FixedJoint2D::AnchoredFields(FieldVisitor& v) {
  v("frequency", frequency_);
  v("dampingRatio", dampingRatio_);
}

b2Joint* FixedJoint2D::Create(b2World& world, b2Body* own, b2Body* other) {
  b2WeldJointDef def;
  FillBodiesAndAnchors(def, own, other, WorldAnchor(), ConnectedWorldAnchor());
  // Taking the present angle between the bodies as the rest angle keeps the weld from twisting
  // them when it is made.
  def.referenceAngle = other->GetAngle() - own->GetAngle();
  // At zero or below, stiffness and damping keep their default of 0, which Box2D takes as a rigid
  // weld.
  if (frequency_ > 0) {
    b2AngularStiffness(def.stiffness, def.damping, frequency_, std::max(dampingRatio_, 0.0f), own,
                       other);
  }
  return world.CreateJoint(&def);
}

void FixedJoint2D::SetFrequency(float hz) {
  frequency_ = hz;
  MarkDirty();
}

void FixedJoint2D::SetDampingRatio(float r) {
  dampingRatio_ = r;
  MarkDirty();
}

float FixedJoint2D::referenceAngle() const {
  auto* w = static_cast<b2WeldJoint*>(joint());
  // Reads 0 while no joint is built.
  return w ? w->GetReferenceAngle() * kRad2Deg : 0;
}

}  // namespace eng
