/*
 * Joins a car body to a wheel with a Box2D wheel joint, converting between the degrees of its
 * fields and Box2D's radians. Create turns suspension and motor settings into a joint definition,
 * and PreStep keeps the spring in step with the masses. Motor setters store their value and pass
 * through ApplyMotor to a live joint, while a new suspension marks the joint dirty. The readings
 * return 0 while there is no joint.
 */
#include "platform/physics/WheelJoint2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "platform/core/FieldVisitor.h"
#include "platform/core/TypeRegistry.h"

namespace eng {

REGISTER_COMPONENT(WheelJoint2D);

void WheelJoint2D::AnchoredFields(FieldVisitor& v) {
  v("suspension", suspension_);
  v("useMotor", useMotor_);
  v("motor", motor_);
}

b2Joint* WheelJoint2D::Create(b2World& world, b2Body* own, b2Body* other) {
  b2WheelJointDef def;
  FillBodiesAndAnchors(def, own, other, WorldAnchor(), ConnectedWorldAnchor());
  float a = suspension_.angle * kDeg2Rad;
  // The suspension angle is read in world space at creation and then fixed in the car body's
  // frame. At 90 degrees the axis is world (0, 1); for a body already turned by 90 degrees that is
  // local (1, 0).
  b2Vec2 axis = own->GetLocalVector(b2Vec2(std::cos(a), std::sin(a)));
  axis.Normalize();
  def.localAxisA = axis;
  def.enableMotor = useMotor_;
  def.motorSpeed = motor_.motorSpeed * kDeg2Rad;
  def.maxMotorTorque = std::max(motor_.maxMotorTorque, 0.0f);
  if (suspension_.frequency > 0) {
    b2LinearStiffness(def.stiffness, def.damping, suspension_.frequency,
                      std::max(suspension_.dampingRatio, 0.0f), own, other);
  } else {
    // No spring: the wheel sits fixed along the axis.
    def.enableLimit = true;
    def.lowerTranslation = def.upperTranslation = 0;
  }
  return world.CreateJoint(&def);
}

// The bodies' masses change as colliders come and go; the spring follows them.
void WheelJoint2D::PreStep() {
  b2WheelJoint* w = wheel();
  if (!w || !(suspension_.frequency > 0)) return;
  float stiffness, damping;
  b2LinearStiffness(stiffness, damping, suspension_.frequency,
                    std::max(suspension_.dampingRatio, 0.0f), w->GetBodyA(), w->GetBodyB());
  w->SetStiffness(stiffness);
  w->SetDamping(damping);
}

// Spring or rigid limit is chosen in Create, and PreStep never touches the axis or the limit, so a
// live joint cannot take over a new suspension by itself.
void WheelJoint2D::SetSuspension(const JointSuspension2D& s) {
  suspension_ = s;
  MarkDirty();
}

void WheelJoint2D::SetUseMotor(bool on) {
  useMotor_ = on;
  ApplyMotor();
}

void WheelJoint2D::SetMotor(const JointMotor2D& m) {
  motor_ = m;
  ApplyMotor();
}

void WheelJoint2D::SetMotorSpeed(float degreesPerSecond) {
  motor_.motorSpeed = degreesPerSecond;
  ApplyMotor();
}

void WheelJoint2D::SetMaxMotorTorque(float newtonMetres) {
  motor_.maxMotorTorque = newtonMetres;
  ApplyMotor();
}

// Without a joint this does nothing; the stored fields reach the next joint through Create. A
// negative torque is held at 0 for Box2D, but the field keeps it.
void WheelJoint2D::ApplyMotor() {
  b2WheelJoint* w = wheel();
  if (!w) return;
  if (w->IsMotorEnabled() != useMotor_) w->EnableMotor(useMotor_);
  w->SetMotorSpeed(motor_.motorSpeed * kDeg2Rad);
  w->SetMaxMotorTorque(std::max(motor_.maxMotorTorque, 0.0f));
}

float WheelJoint2D::jointTranslation() const {
  return wheel() ? wheel()->GetJointTranslation() : 0;
}

float WheelJoint2D::jointLinearSpeed() const {
  return wheel() ? wheel()->GetJointLinearSpeed() : 0;
}

float WheelJoint2D::jointAngle() const { return wheel() ? wheel()->GetJointAngle() * kRad2Deg : 0; }

float WheelJoint2D::jointSpeed() const {
  return wheel() ? wheel()->GetJointAngularSpeed() * kRad2Deg : 0;
}

float WheelJoint2D::GetMotorTorque(float timeStep) const {
  // Box2D wants the inverse step, so 0.02 s is passed as 50. The test also turns away zero,
  // negative and NaN steps.
  if (!wheel() || !(timeStep > 0)) return 0;
  return wheel()->GetMotorTorque(1.0f / timeStep);
}

b2WheelJoint* WheelJoint2D::wheel() const { return static_cast<b2WheelJoint*>(joint()); }

}  // namespace eng
