/*
 * Builds a Box2D revolute joint and keeps its motor and limits in step with the component. Create
 * copies all the settings into a new joint, while the setters store a value and push it into the
 * live joint through Apply, without a rebuild. Degrees are used on the component side and radians
 * on the Box2D side, so values are converted at each crossing.
 */
#include "platform/physics/HingeJoint2D.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "platform/core/FieldVisitor.h"
#include "platform/core/TypeRegistry.h"

namespace eng {

REGISTER_COMPONENT(HingeJoint2D);

void HingeJoint2D::AnchoredFields(FieldVisitor& v) {
  v("useMotor", useMotor_);
  v("motor", motor_);
  v("useLimits", useLimits_);
  v("limits", limits_);
}

b2Joint* HingeJoint2D::Create(b2World& world, b2Body* own, b2Body* other) {
  b2RevoluteJointDef def;
  FillBodiesAndAnchors(def, own, other, WorldAnchor(), ConnectedWorldAnchor());
  // Makes the joint angle read zero in the pose the bodies have at this moment.
  def.referenceAngle = other->GetAngle() - own->GetAngle();
  def.enableLimit = useLimits_;
  // Box2D needs lower <= upper, so limits given as 30 and -10 are swapped into -10 to 30.
  def.lowerAngle = std::min(limits_.min, limits_.max) * kDeg2Rad;
  def.upperAngle = std::max(limits_.min, limits_.max) * kDeg2Rad;
  def.enableMotor = useMotor_;
  def.motorSpeed = motor_.motorSpeed * kDeg2Rad;
  def.maxMotorTorque = std::max(motor_.maxMotorTorque, 0.0f);
  return world.CreateJoint(&def);
}

// Changes the joint in place, since a rebuild would take a new reference angle and shift the zero
// of the limits. With no joint yet the values wait in the fields for Create. The clamping and
// ordering here must match Create.
void HingeJoint2D::Apply() {
  b2RevoluteJoint* h = hinge();
  if (!h) return;
  h->EnableMotor(useMotor_);
  h->SetMotorSpeed(motor_.motorSpeed * kDeg2Rad);
  h->SetMaxMotorTorque(std::max(motor_.maxMotorTorque, 0.0f));
  h->EnableLimit(useLimits_);
  h->SetLimits(std::min(limits_.min, limits_.max) * kDeg2Rad,
               std::max(limits_.min, limits_.max) * kDeg2Rad);
}

void HingeJoint2D::SetUseMotor(bool on) {
  useMotor_ = on;
  Apply();
}

void HingeJoint2D::SetMotor(const JointMotor2D& m) {
  motor_ = m;
  Apply();
}

void HingeJoint2D::SetUseLimits(bool on) {
  useLimits_ = on;
  Apply();
}

void HingeJoint2D::SetLimits(const JointAngleLimits2D& l) {
  limits_ = l;
  Apply();
}

float HingeJoint2D::jointAngle() const { return hinge() ? hinge()->GetJointAngle() * kRad2Deg : 0; }

float HingeJoint2D::jointSpeed() const { return hinge() ? hinge()->GetJointSpeed() * kRad2Deg : 0; }

float HingeJoint2D::referenceAngle() const {
  return hinge() ? hinge()->GetReferenceAngle() * kRad2Deg : 0;
}

float HingeJoint2D::GetMotorTorque(float timeStep) const {
  // The negated test also turns away NaN. Box2D wants the inverse step: 0.02 s becomes 50.
  if (!hinge() || !(timeStep > 0)) return 0;
  return hinge()->GetMotorTorque(1.0f / timeStep);
}

// The cast holds because Create makes no other kind of joint; null passes through.
b2RevoluteJoint* HingeJoint2D::hinge() const { return static_cast<b2RevoluteJoint*>(joint()); }

}  // namespace eng
