#pragma once
// A wheel on a suspension: the joint sits on the car body, the wheel is the connected
// body. The suspension is a spring along its angle; the motor turns the wheel against
// the body, in degrees per second, a negative speed rolling the car towards +x.
#include "platform/physics/AnchoredJoint2D.h"

namespace eng {

class WheelJoint2D : public AnchoredJoint2D {
 public:
  JointSuspension2D suspension() const { return suspension_; }
  void SetSuspension(const JointSuspension2D& s);
  bool useMotor() const { return useMotor_; }
  void SetUseMotor(bool on);
  JointMotor2D motor() const { return motor_; }
  void SetMotor(const JointMotor2D& m);
  void SetMotorSpeed(float degreesPerSecond);
  void SetMaxMotorTorque(float newtonMetres);

  float jointTranslation() const;  // metres along the suspension
  float jointLinearSpeed() const;
  float jointAngle() const;  // degrees
  float jointSpeed() const;  // degrees per second
  float GetMotorTorque(float timeStep) const;

  void PreStep() override;

 protected:
  b2Joint* Create(b2World& world, b2Body* own, b2Body* other) override;
  void AnchoredFields(FieldVisitor& v) override;

 private:
  b2WheelJoint* wheel() const;
  void ApplyMotor();

  JointSuspension2D suspension_;
  bool useMotor_ = false;
  JointMotor2D motor_;
};

}  // namespace eng
