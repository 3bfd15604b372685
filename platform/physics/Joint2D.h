#pragma once
// Base of the 2D joints. A joint sits on an object with a Rigidbody2D and holds it to
// `connectedBody`, or to the world when there is none. Settings changed at run time
// rebuild the joint before the next step or query; motor settings apply at once.
//
// A joint whose reaction goes above breakForce (newtons) or breakTorque (newton-metres)
// after a step breaks: `onBreak` runs, components of its object that list a method
// "OnJointBreak2D" get it (with the connected body's object as the argument), and the
// joint component is destroyed, so every handle to it reads empty at once.
#include "platform/physics/Box2DFwd.h"

#include <functional>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/physics/Rigidbody2D.h"

namespace eng {

class Joint2D : public Component {
 public:
  ~Joint2D() override;

  Rigidbody2D* attachedRigidbody() const;
  Rigidbody2D* connectedBody() const { return connectedBody_.get(); }
  void SetConnectedBody(Rigidbody2D* rb);
  bool enableCollision() const { return enableCollision_; }
  void SetEnableCollision(bool on);
  float breakForce() const { return breakForce_; }
  void SetBreakForce(float newtons) { breakForce_ = newtons; }
  float breakTorque() const { return breakTorque_; }
  void SetBreakTorque(float newtonMetres) { breakTorque_ = newtonMetres; }
  // What the joint pulled with in the last step.
  Vec2 reactionForce() const { return reactionForce_; }
  float reactionTorque() const { return reactionTorque_; }
  Vec2 GetReactionForce(float timeStep) const;
  float GetReactionTorque(float timeStep) const;
  // Runs when the joint breaks, before the component goes.
  std::function<void(Joint2D&)> onBreak;

  // Base fields, then the joint's own (JointFields).
  void Fields(FieldVisitor& v) final;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // Physics internals.
  b2Joint* joint() const { return joint_; }
  bool dirty() const { return dirty_ && !broken_; }
  void Build();
  virtual void PreStep() {}
  bool CheckBreak(float invDt);
  void Break();
  // Box2D destroyed the joint with one of its bodies.
  void OnJointLost();
  void ReleaseWorld();
  int worldIndex = -1;

 protected:
  // `other` is the connected body's, or the world's ground body.
  virtual b2Joint* Create(b2World& world, b2Body* own, b2Body* other) = 0;
  virtual void JointFields(FieldVisitor&) {}
  // Joints like the target joint hold on to the world only.
  virtual bool usesConnectedBody() const { return true; }
  void MarkDirty();

 private:
  void DestroyJoint();

  Ref<Rigidbody2D> connectedBody_;
  bool enableCollision_ = false;
  float breakForce_ = kInfinity;
  float breakTorque_ = kInfinity;
  b2Joint* joint_ = nullptr;
  bool dirty_ = false;
  bool broken_ = false;
  bool warned_ = false;
  Vec2 reactionForce_;
  float reactionTorque_ = 0;
};

}  // namespace eng
