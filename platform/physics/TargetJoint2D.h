#pragma once
// Pulls a point of the body (the anchor, in the object's local space) towards a target
// in the world, like a finger dragging it, with at most maxForce.
#include "platform/physics/Joint2D.h"

namespace eng {

class TargetJoint2D : public Joint2D {
 public:
  Vec2 anchor() const { return anchor_; }
  void SetAnchor(Vec2 a);
  Vec2 target() const { return target_; }
  void SetTarget(Vec2 worldPoint);
  // On (the default): the target starts where the anchor is when the joint is made.
  bool autoConfigureTarget() const { return autoTarget_; }
  void SetAutoConfigureTarget(bool on);
  float maxForce() const { return maxForce_; }
  void SetMaxForce(float newtons);
  float frequency() const { return frequency_; }
  void SetFrequency(float hz);
  float dampingRatio() const { return dampingRatio_; }
  void SetDampingRatio(float r);

  void PreStep() override;

 protected:
  b2Joint* Create(b2World& world, b2Body* own, b2Body* other) override;
  void JointFields(FieldVisitor& v) override;
  bool usesConnectedBody() const override { return false; }

 private:
  b2MouseJoint* mouse() const;

  Vec2 anchor_;
  Vec2 target_;
  bool autoTarget_ = true;
  float maxForce_ = 1000;
  float frequency_ = 5;
  float dampingRatio_ = 1;
};

}  // namespace eng
