#pragma once
// A pin between two bodies (or a body and the world), with an optional motor and angle
// limits. Angles are the connected body's turn against this one, from where they were
// when the joint was made, in degrees.
#include "platform/physics/AnchoredJoint2D.h"

namespace eng {

class HingeJoint2D : public AnchoredJoint2D {
 public:
  bool useMotor() const { return useMotor_; }
  void SetUseMotor(bool on);
  JointMotor2D motor() const { return motor_; }
  void SetMotor(const JointMotor2D& m);
  bool useLimits() const { return useLimits_; }
  void SetUseLimits(bool on);
  JointAngleLimits2D limits() const { return limits_; }
  void SetLimits(const JointAngleLimits2D& l);

  float jointAngle() const;  // degrees
  float jointSpeed() const;  // degrees per second
  float referenceAngle() const;
  float GetMotorTorque(float timeStep) const;

 protected:
  b2Joint* Create(b2World& world, b2Body* own, b2Body* other) override;
  void AnchoredFields(FieldVisitor& v) override;

 private:
  b2RevoluteJoint* hinge() const;
  void Apply();

  bool useMotor_ = false;
  JointMotor2D motor_;
  bool useLimits_ = false;
  JointAngleLimits2D limits_;
};

}  // namespace eng
