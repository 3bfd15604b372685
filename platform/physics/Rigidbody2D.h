#pragma once
// A physics body. Colliders on its object and on children without a body of their
// own move with it. The body keeps its state (velocity, sleep) while its object is
// switched off and picks up any move of the transform made meanwhile when it comes
// back.

#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/physics/Box2DFwd.h"
#include "platform/physics/PhysicsTypes.h"

namespace eng {

class Collider2D;

class Rigidbody2D : public Component {
 public:
  ~Rigidbody2D() override;

  RigidbodyType2D bodyType() const { return bodyType_; }
  void SetBodyType(RigidbodyType2D type);
  bool isKinematic() const { return bodyType_ == RigidbodyType2D::Kinematic; }
  void SetIsKinematic(bool on) {
    SetBodyType(on ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic);
  }

  // Kilograms; ignored while useAutoMass takes the mass from the colliders' densities.
  float mass() const;
  void SetMass(float kg);
  bool useAutoMass() const { return useAutoMass_; }
  void SetUseAutoMass(bool on);
  float gravityScale() const { return gravityScale_; }
  void SetGravityScale(float s);
  float linearDrag() const { return linearDrag_; }
  void SetLinearDrag(float d);
  float angularDrag() const { return angularDrag_; }
  void SetAngularDrag(float d);
  bool freezeRotation() const { return (constraints_ & kFreezeRotation) != 0; }
  void SetFreezeRotation(bool on);
  int constraints() const { return constraints_; }  // RigidbodyConstraints2D bits
  void SetConstraints(int bits);
  // Off: the body and its colliders leave the simulation (no contacts, no queries).
  bool simulated() const { return simulated_; }
  void SetSimulated(bool on);
  CollisionDetectionMode2D collisionDetectionMode() const { return collisionMode_; }
  void SetCollisionDetectionMode(CollisionDetectionMode2D m);
  RigidbodySleepMode2D sleepMode() const { return sleepMode_; }
  void SetSleepMode(RigidbodySleepMode2D m);

  // Metres per second; degrees per second.
  Vec2 velocity() const;
  void SetVelocity(Vec2 v);
  float angularVelocity() const;
  void SetAngularVelocity(float degreesPerSecond);

  // The body's pose. Setting it moves body and transform at once (a teleport), also
  // while the object is switched off.
  Vec2 position() const;
  void SetPosition(Vec2 p);
  float rotation() const;  // degrees
  void SetRotation(float degrees);
  // Moves through the next step by velocity, so contacts on the way are felt; for
  // kinematic bodies above all. The velocity the body had is restored after the step.
  void MovePosition(Vec2 p);
  void MoveRotation(float degrees);

  void AddForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);
  void AddRelativeForce(Vec2 localForce, ForceMode2D mode = ForceMode2D::Force);
  void AddForceAtPosition(Vec2 force, Vec2 worldPoint, ForceMode2D mode = ForceMode2D::Force);
  // Newton-metres (an impulse in N·m·s); positive turns counter-clockwise.
  void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);
  Vec2 GetPointVelocity(Vec2 worldPoint) const;
  Vec2 GetRelativePointVelocity(Vec2 localPoint) const;
  Vec2 GetPoint(Vec2 worldPoint) const;          // world to body space
  Vec2 GetRelativePoint(Vec2 localPoint) const;  // body to world space

  Vec2 centerOfMass() const;  // body space
  Vec2 worldCenterOfMass() const;
  float inertia() const;

  bool IsSleeping() const;
  bool IsAwake() const { return !IsSleeping(); }
  void Sleep();
  void WakeUp();

  // Touching after the last step. Trigger contacts count while
  // Physics2D::queriesHitTriggers is on (the default), as with queries.
  bool IsTouchingLayers(uint32_t layerMask = kAllLayers) const;
  bool IsTouching(const Collider2D& collider) const;
  // Colliders attached to this body.
  int attachedColliderCount() const;

  void Fields(FieldVisitor& v) override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // Physics internals (colliders, joints, the world).
  b2Body* body() const { return body_; }
  // Makes the Box2D body if needed and brings it to the transform's pose.
  b2Body* EnsureBody();
  void SyncPose();
  void RefreshMass();
  void BeforeStep(float dt);
  void AfterStep();
  bool NeedsWriteBack() const;
  void WriteBack();
  void RecordStamp();
  void ReleaseWorld();
  int worldIndex = -1;

 private:
  void ApplySettings();
  void UpdateEnabled();
  void RebuildConstraint();
  void DestroyConstraint();
  void DestroyBody();
  void Teleport(Vec2 p, float angleRad);

  RigidbodyType2D bodyType_ = RigidbodyType2D::Dynamic;
  float mass_ = 1;
  bool useAutoMass_ = false;
  float gravityScale_ = 1;
  float linearDrag_ = 0;
  float angularDrag_ = 0.05f;
  bool freezeRotationField_ = false;
  int constraints_ = 0;
  bool simulated_ = true;
  CollisionDetectionMode2D collisionMode_ = CollisionDetectionMode2D::Discrete;
  RigidbodySleepMode2D sleepMode_ = RigidbodySleepMode2D::StartAwake;

  // Kept while there is no body yet.
  Vec2 velocity_;
  float angularVelocity_ = 0;

  b2Body* body_ = nullptr;
  b2Joint* constraintJoint_ = nullptr;
  uint32_t stamp_ = 0;
  Vec2 lastPos_;
  float lastAngle_ = 0;
  bool movePending_ = false;
  bool rotatePending_ = false;
  Vec2 moveTarget_;
  float rotateTarget_ = 0;  // radians
  bool restoreLinear_ = false;
  bool restoreAngular_ = false;
  Vec2 savedLinear_;
  float savedAngular_ = 0;
};

}  // namespace eng
