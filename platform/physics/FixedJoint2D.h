#pragma once
// Holds two bodies (or a body and the world) together; with a frequency above zero the
// hold is springy.
#include "platform/physics/AnchoredJoint2D.h"

namespace eng {

class FixedJoint2D : public AnchoredJoint2D {
 public:
  float frequency() const { return frequency_; }
  void SetFrequency(float hz);
  float dampingRatio() const { return dampingRatio_; }
  void SetDampingRatio(float r);
  float referenceAngle() const;

 protected:
  b2Joint* Create(b2World& world, b2Body* own, b2Body* other) override;
  void AnchoredFields(FieldVisitor& v) override;

 private:
  float frequency_ = 0;
  float dampingRatio_ = 0;
};

}  // namespace eng
