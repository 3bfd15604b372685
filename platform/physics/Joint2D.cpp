/*
 * Runs a joint component's life against the Box2D world. Changing the connection or loading fields
 * only sets a dirty flag; Build later drops the old b2Joint, finds the two bodies and has the
 * subclass's Create make a new one. CheckBreak records the reaction and tells its caller whether a
 * limit was passed, and Break ends the component. The Box2D world owns the joint, so joint_ must
 * be cleared whenever the world or a body takes the joint with it.
 */
#include "platform/physics/Joint2D.h"

#include <box2d/box2d.h>

#include <cmath>

#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/PhysicsMath.h"
#include "platform/physics/PhysicsWorld.h"

namespace eng {

Joint2D::~Joint2D() {
  DestroyJoint();
  // A negative worldIndex means the world has already let go of this joint.
  if (PhysicsWorld* w = PhysicsWorld::Find(); w && worldIndex >= 0) w->RemoveJoint(this);
}

void Joint2D::Fields(FieldVisitor& v) {
  v("connectedBody", connectedBody_);
  v("enableCollision", enableCollision_);
  v("breakForce", breakForce_);
  v("breakTorque", breakTorque_);
  JointFields(v);
  // Only modes that may have written the fields call for a rebuild; other visits leave the live
  // joint alone.
  auto mode = v.mode();
  if (mode == FieldVisitor::Mode::Load || mode == FieldVisitor::Mode::Copy ||
      mode == FieldVisitor::Mode::Remap) {
    MarkDirty();
  }
}

Rigidbody2D* Joint2D::attachedRigidbody() const { return GetComponent<Rigidbody2D>(); }

void Joint2D::SetConnectedBody(Rigidbody2D* rb) {
  connectedBody_ = rb;
  MarkDirty();
}

void Joint2D::SetEnableCollision(bool on) {
  enableCollision_ = on;
  MarkDirty();
}

Vec2 Joint2D::GetReactionForce(float timeStep) const {
  if (!joint_ || !(timeStep > 0)) return {};
  return physmath::FromB2(joint_->GetReactionForce(1.0f / timeStep));
}

float Joint2D::GetReactionTorque(float timeStep) const {
  if (!joint_ || !(timeStep > 0)) return 0;
  return joint_->GetReactionTorque(1.0f / timeStep);
}

void Joint2D::OnEnable() {
  PhysicsWorld::Get().AddJoint(this);
  dirty_ = true;
}

void Joint2D::OnDisable() {
  DestroyJoint();
  if (PhysicsWorld* w = PhysicsWorld::Find()) w->RemoveJoint(this);
}

void Joint2D::OnDestroy() { OnDisable(); }

void Joint2D::DestroyJoint() {
  if (!joint_) return;
  // With no physics world left there is nothing to destroy the joint in, so only the pointer is
  // dropped.
  if (PhysicsWorld* w = PhysicsWorld::Find()) w->world().DestroyJoint(joint_);
  joint_ = nullptr;
}

// Forgets the world without calling into Box2D, unlike DestroyJoint.
void Joint2D::ReleaseWorld() {
  joint_ = nullptr;
  worldIndex = -1;
}

// The b2Joint is already freed here, so it must not be destroyed again; the dirty mark lets a
// later Build try anew.
void Joint2D::OnJointLost() {
  joint_ = nullptr;
  MarkDirty();
}

void Joint2D::MarkDirty() {
  dirty_ = true;
  if (PhysicsWorld* w = PhysicsWorld::Find()) w->MarkPending();
}

void Joint2D::Build() {
  // Cleared before the early returns, so a joint that can't be built now is not retried until
  // something marks it dirty again.
  dirty_ = false;
  DestroyJoint();
  if (broken_ || !isActiveAndEnabled()) return;
  PhysicsWorld& w = PhysicsWorld::Get();
  Rigidbody2D* own = GetComponent<Rigidbody2D>();
  if (!own) {
    if (!warned_) Log::Error(TypeName(), " on '", gameObject().name(), "' needs a Rigidbody2D");
    warned_ = true;
    return;
  }
  b2Body* a = own->EnsureBody();
  b2Body* b = w.groundBody();
  if (usesConnectedBody()) {
    if (Rigidbody2D* other = connectedBody_.get()) {
      b = other->EnsureBody();
    } else if (connectedBody_.rawAnchor()) {
      // The connected body is gone; holding on to the world instead would pin the
      // object in the air.
      return;
    }
  }
  // Box2D does not allow a joint between a body and itself. warned_ keeps repeated builds from
  // logging again.
  if (!a || !b || a == b) {
    if (!warned_) {
      Log::Error(TypeName(), " on '", gameObject().name(), "' is connected to its own body");
    }
    warned_ = true;
    return;
  }
  joint_ = Create(w.world(), a, b);
  // Lets code that is handed a b2Joint find its way back to this component.
  if (joint_) joint_->GetUserData().pointer = reinterpret_cast<uintptr_t>(this);
}

bool Joint2D::CheckBreak(float invDt) {
  if (!joint_) return false;
  b2Vec2 f = joint_->GetReactionForce(invDt);
  reactionForce_ = physmath::FromB2(f);
  reactionTorque_ = joint_->GetReactionTorque(invDt);
  // The comparisons are strict, so the default infinite limits do not break. Torque is signed,
  // hence fabs: -12 passes a limit of 10.
  return f.Length() > breakForce_ || std::fabs(reactionTorque_) > breakTorque_;
}

void Joint2D::Break() {
  // Handlers below may destroy this component, so self is tested after each of them before any
  // member is touched.
  Ref<Joint2D> self(this);
  DestroyJoint();
  // Set before the handlers run, so that Build and dirty() refuse to bring the joint back in the
  // meantime.
  broken_ = true;
  Rigidbody2D* other = connectedBody_.get();
  GameObject* otherObject = other ? &other->gameObject() : nullptr;
  if (onBreak) {
    // Calls a copy, because the handler may replace onBreak or destroy the component that holds
    // it.
    auto call = onBreak;
    call(*this);
    if (!self) return;
  }
  bool listed = false;
  for (const auto& c : gameObject().components()) {
    const ComponentType* type = TypeRegistry::Get().FindComponent(typeid(*c));
    if (type && type->methods.Find("OnJointBreak2D")) listed = true;
  }
  if (listed) gameObject().SendMessage("OnJointBreak2D", otherObject);
  if (!self) return;
  RenewIdentity();
  Engine::Get().Destroy(this);
}

}  // namespace eng
