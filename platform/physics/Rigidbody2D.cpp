/*
 * Ties a component's settings and its transform to a Box2D body. Moves of the transform flow in
 * through SyncPose, which goes by the change stamp; results of the simulation flow out through
 * NeedsWriteBack and WriteBack, which compare the body with the last pose both sides agreed on.
 * BeforeStep turns planned moves into velocities for one step and AfterStep puts the old
 * velocities back, so the two must enclose the world's step. The public angles are in degrees,
 * those kept for Box2D in radians.
 */
#include "platform/physics/Rigidbody2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/PhysicsMath.h"
#include "platform/physics/PhysicsWorld.h"

namespace eng {

REGISTER_COMPONENT(Rigidbody2D);

using physmath::FromB2;
using physmath::ToB2;

namespace {

b2BodyType BodyTypeOf(RigidbodyType2D t) {
  switch (t) {
    case RigidbodyType2D::Kinematic:
      return b2_kinematicBody;
    case RigidbodyType2D::Static:
      return b2_staticBody;
    default:
      return b2_dynamicBody;
  }
}

// Keeps NaN and infinity out of the body, where they would spread through the solver.
bool Finite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

}  // namespace

// After OnDestroy this does nothing, as DestroyBody leaves body_ null.
Rigidbody2D::~Rigidbody2D() { DestroyBody(); }

void Rigidbody2D::Fields(FieldVisitor& v) {
  v("bodyType", bodyType_);
  v("mass", mass_);
  v("useAutoMass", useAutoMass_);
  v("gravityScale", gravityScale_);
  v("linearDrag", linearDrag_);
  v("angularDrag", angularDrag_);
  v("freezeRotation", freezeRotationField_);
  v("constraints", constraints_);
  v("simulated", simulated_);
  v("collisionDetectionMode", collisionMode_);
  v("sleepMode", sleepMode_);
  auto mode = v.mode();
  if (mode == FieldVisitor::Mode::Load || mode == FieldVisitor::Mode::Copy) {
    // Rotation freezing is stored twice, as a flag and as a bit, and either one turns it on: flag
    // true with constraints 0 sets the bit, and flag false with the bit set turns the flag to
    // true. Bits outside kFreezeAll are dropped.
    if (freezeRotationField_) constraints_ |= kFreezeRotation;
    constraints_ &= kFreezeAll;
    freezeRotationField_ = (constraints_ & kFreezeRotation) != 0;
    if (static_cast<int>(bodyType_) < 0 || static_cast<int>(bodyType_) > 2) {
      // Fields load before the component has an object; the loader names the place.
      Log::Error("Rigidbody2D: no body type ", static_cast<int>(bodyType_), "; dynamic it is");
      bodyType_ = RigidbodyType2D::Dynamic;
    }
    // Written as a negation so that NaN is caught too.
    if (!(mass_ > 0)) {
      Log::Error("Rigidbody2D: mass must be positive, got ", mass_, "; 1 it is");
      mass_ = 1;
    }
    // Fields can be written over a component that already has a body, which then has to take the
    // new values.
    if (body_) ApplySettings();
  }
}

void Rigidbody2D::OnEnable() {
  EnsureBody();
  UpdateEnabled();
}

void Rigidbody2D::OnDisable() { UpdateEnabled(); }

void Rigidbody2D::OnDestroy() { DestroyBody(); }

b2Body* Rigidbody2D::EnsureBody() {
  PhysicsWorld& w = PhysicsWorld::Get();
  if (body_) {
    // An existing body is only brought to the transform's pose; its settings were passed on when
    // they changed.
    SyncPose();
    return body_;
  }
  b2Transform pose = physmath::PoseOf(transform());
  b2BodyDef def;
  def.type = BodyTypeOf(bodyType_);
  def.position = pose.p;
  def.angle = pose.q.GetAngle();
  def.linearVelocity = ToB2(velocity_);
  def.angularVelocity = angularVelocity_ * kDeg2Rad;
  def.awake = sleepMode_ != RigidbodySleepMode2D::StartAsleep;
  // The body may be made while its object is switched off; it then starts disabled until
  // UpdateEnabled turns it on.
  def.enabled = simulated_ && isActiveAndEnabled();
  def.userData.pointer = reinterpret_cast<uintptr_t>(this);
  body_ = w.world().CreateBody(&def);
  lastPos_ = physmath::FromB2(pose.p);
  lastAngle_ = def.angle;
  // The body was just made from this pose, so the next SyncPose must not take it for a new move.
  stamp_ = transform().changeStamp();
  w.AddBody(this);
  // Passes on what the definition above leaves at Box2D's defaults, such as damping, gravity scale
  // and mass. It needs body_ to be set.
  ApplySettings();
  // Colliders already on this object or below it move over to the new body.
  w.AdoptColliders(this);
  return body_;
}

void Rigidbody2D::DestroyBody() {
  if (!body_) return;
  PhysicsWorld* w = PhysicsWorld::Find();
  // Without a world there is nothing to destroy the body through, so only the pointer is dropped.
  if (!w) {
    body_ = nullptr;
    return;
  }
  // Saved so that a body made later by EnsureBody starts with the same motion.
  velocity_ = FromB2(body_->GetLinearVelocity());
  angularVelocity_ = body_->GetAngularVelocity() * kRad2Deg;
  w->DetachCollidersOf(this);
  // Box2D destroys a body's joints along with it, so the joint goes first; otherwise
  // constraintJoint_ would be left dangling.
  DestroyConstraint();
  if (worldIndex >= 0) w->RemoveBody(this);
  b2Body* b = body_;
  // Cleared before the call, so that code called back during the destruction no longer finds the
  // body here.
  body_ = nullptr;
  w->world().DestroyBody(b);
}

// Only forgets the pointers and the index; nothing is destroyed in Box2D, so this is for a world
// that disposes of its bodies itself.
void Rigidbody2D::ReleaseWorld() {
  body_ = nullptr;
  constraintJoint_ = nullptr;
  worldIndex = -1;
}

void Rigidbody2D::ApplySettings() {
  if (!body_) return;
  if (body_->GetType() != BodyTypeOf(bodyType_)) body_->SetType(BodyTypeOf(bodyType_));
  body_->SetGravityScale(gravityScale_);
  // A negative drag would speed the body up, so Box2D gets 0 while the field keeps its value.
  body_->SetLinearDamping(std::max(linearDrag_, 0.0f));
  body_->SetAngularDamping(std::max(angularDrag_, 0.0f));
  body_->SetFixedRotation(freezeRotation());
  body_->SetBullet(collisionMode_ == CollisionDetectionMode2D::Continuous);
  body_->SetSleepingAllowed(sleepMode_ != RigidbodySleepMode2D::NeverSleep);
  RefreshMass();
  // Comes after RefreshMass because the joint is anchored at the centre of mass, which the mass
  // data decides.
  RebuildConstraint();
}

void Rigidbody2D::UpdateEnabled() {
  if (!body_) return;
  bool on = simulated_ && isActiveAndEnabled();
  // The pose is brought up to date before enabling, so that the shapes do not enter the simulation
  // at the old place and start contacts there.
  if (on) SyncPose();
  if (body_->IsEnabled() != on) body_->SetEnabled(on);
}

void Rigidbody2D::RefreshMass() {
  if (!body_ || body_->GetType() != b2_dynamicBody) return;
  // Weighs the shapes by their densities. With useAutoMass_ this is the final result; otherwise it
  // supplies the centre and the inertia that are scaled below.
  body_->ResetMassData();
  if (useAutoMass_) return;
  b2MassData md;
  body_->GetMassData(&md);
  float shapeMass = md.mass;
  bool solid = false;
  for (b2Fixture* f = body_->GetFixtureList(); f; f = f->GetNext()) {
    if (f->GetDensity() > 0) solid = true;
  }
  b2MassData out;
  out.mass = mass_;
  if (solid && shapeMass > 0 && md.I > 0) {
    out.center = md.center;
    // Box2D reads and takes this inertia about the body's origin, so scaling by the mass ratio is
    // enough. Shapes that weigh 4 with an inertia of 2 give 2 * (1 / 4) = 0.5 for a mass_ of 1.
    out.I = md.I * (mass_ / shapeMass);
  } else {
    // Nothing solid to weigh (triggers only): a small disc's inertia keeps torques
    // meaningful.
    out.center = b2Vec2(0, 0);
    out.I = mass_ * 0.05f;
  }
  body_->SetMassData(&out);
}

void Rigidbody2D::SyncPose() {
  if (!body_) return;
  uint32_t s = transform().changeStamp();
  if (s == stamp_) return;
  // Noted before the comparison, so that a change which leaves the pose in the plane alone, such
  // as a move along z, is looked at just once.
  stamp_ = s;
  b2Transform pose = physmath::PoseOf(transform());
  const b2Transform& now = body_->GetTransform();
  // Sine and cosine are compared instead of angles, so 0 and 360 degrees count as equal. The
  // distance is squared: 1e-12 stands for 1e-6 units. Returning here spares a resting body the
  // wake-up and the new joint that Teleport brings.
  if (b2DistanceSquared(pose.p, now.p) < 1e-12f && std::fabs(pose.q.s - now.q.s) < 1e-7f &&
      std::fabs(pose.q.c - now.q.c) < 1e-7f) {
    return;
  }
  Teleport(FromB2(pose.p), pose.q.GetAngle());
}

// Callers make sure that body_ is set. The pose is read back into lastPos_ and lastAngle_, so
// NeedsWriteBack does not take the jump for a result of the simulation.
void Rigidbody2D::Teleport(Vec2 p, float angle) {
  body_->SetTransform(ToB2(p), angle);
  lastPos_ = physmath::FromB2(body_->GetPosition());
  lastAngle_ = body_->GetAngle();
  if (body_->GetType() != b2_staticBody) body_->SetAwake(true);
  // The joint is anchored to the ground at the old place and would pull the body back there.
  RebuildConstraint();
}

// WriteBack does not touch the stamp, so this has to follow it; otherwise SyncPose would examine
// the body's own move as a change from outside.
void Rigidbody2D::RecordStamp() { stamp_ = transform().changeStamp(); }

bool Rigidbody2D::NeedsWriteBack() const {
  if (!body_ || !body_->IsEnabled() || body_->GetType() == b2_staticBody) return false;
  const b2Vec2& p = body_->GetPosition();
  // Exact comparison is meant: a body that did not move still holds the very same floats.
  return p.x != lastPos_.x || p.y != lastPos_.y || body_->GetAngle() != lastAngle_;
}

void Rigidbody2D::WriteBack() {
  Transform& t = transform();
  const b2Vec2& p = body_->GetPosition();
  float angle = body_->GetAngle();
  if (p.x != lastPos_.x || p.y != lastPos_.y) {
    // Box2D knows no depth, so z is carried over from the transform.
    float z = t.position().z;
    t.SetPosition({p.x, p.y, z});
  }
  if (angle != lastAngle_) t.SetRotation(physmath::WithBodyAngle(t.rotation(), angle));
  lastPos_ = physmath::FromB2(p);
  lastAngle_ = angle;
}

// `dt` must be above zero, as the planned moves are divided by it. Moves planned for a disabled or
// static body are dropped, not kept for later.
void Rigidbody2D::BeforeStep(float dt) {
  if (!body_ || !body_->IsEnabled() || body_->GetType() == b2_staticBody) {
    movePending_ = rotatePending_ = false;
    return;
  }
  // Box2D caps how far a body travels in a step; a planned move beyond that jumps.
  if (movePending_) {
    b2Vec2 delta = ToB2(moveTarget_) - body_->GetPosition();
    // The margin of 0.9 keeps the move below Box2D's cap. With a cap of 2, a move of 1.5 goes by
    // velocity and one of 3 jumps.
    if (delta.Length() > 0.9f * b2_maxTranslation) {
      body_->SetTransform(ToB2(moveTarget_), body_->GetAngle());
      RebuildConstraint();
    } else {
      savedLinear_ = physmath::FromB2(body_->GetLinearVelocity());
      // The velocity that covers the distance in just this step: 0.5 units in 0.02 s gives 25 per
      // second.
      body_->SetLinearVelocity((1.0f / dt) * delta);
      restoreLinear_ = true;
    }
    body_->SetAwake(true);
  }
  if (rotatePending_) {
    // Body angles are not wrapped, so full turns count: from 350 degrees, a target of 370 is a
    // turn of 20 forward, and a target of 10 is one of 340 back.
    float delta = rotateTarget_ - body_->GetAngle();
    if (std::fabs(delta) > 0.9f * b2_maxRotation) {
      body_->SetTransform(body_->GetPosition(), rotateTarget_);
    } else {
      savedAngular_ = body_->GetAngularVelocity();
      body_->SetAngularVelocity(delta / dt);
      restoreAngular_ = true;
    }
    body_->SetAwake(true);
  }
  movePending_ = rotatePending_ = false;
}

// The saved velocities replace whatever the step left, so a planned move adds no momentum. Only
// the parts that BeforeStep changed are put back.
void Rigidbody2D::AfterStep() {
  if (!body_) return;
  if (restoreLinear_) body_->SetLinearVelocity(physmath::ToB2(savedLinear_));
  if (restoreAngular_) body_->SetAngularVelocity(savedAngular_);
  restoreLinear_ = restoreAngular_ = false;
}

void Rigidbody2D::DestroyConstraint() {
  if (!constraintJoint_) return;
  // If the world is gone, only the pointer is cleared.
  if (PhysicsWorld* w = PhysicsWorld::Find()) w->world().DestroyJoint(constraintJoint_);
  constraintJoint_ = nullptr;
}

// Box2D has no per-axis position lock; a joint to the ground does it: a wheel joint
// without spring leaves one axis free, a hinge pins the body's centre.
void Rigidbody2D::RebuildConstraint() {
  DestroyConstraint();
  if (!body_ || body_->GetType() != b2_dynamicBody) return;
  int lock = constraints_ & kFreezePosition;
  if (!lock) return;
  PhysicsWorld& w = PhysicsWorld::Get();
  b2Vec2 center = body_->GetWorldCenter();
  if (lock == kFreezePosition) {
    b2RevoluteJointDef def;
    def.Initialize(w.groundBody(), body_, center);
    constraintJoint_ = w.world().CreateJoint(&def);
  } else {
    b2WheelJointDef def;
    // The axis is the direction that stays free, so locking x passes (0, 1). Both kinds of joint
    // leave rotation free; freezing that is left to SetFixedRotation.
    b2Vec2 axis = lock == kFreezePositionX ? b2Vec2(0, 1) : b2Vec2(1, 0);
    def.Initialize(w.groundBody(), body_, center, axis);
    def.stiffness = 0;
    def.damping = 0;
    constraintJoint_ = w.world().CreateJoint(&def);
  }
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
  if (bodyType_ == type) return;
  bodyType_ = type;
  // All settings are applied again because Box2D recomputes the mass from the densities when the
  // type changes, which would lose a set mass_.
  ApplySettings();
}

float Rigidbody2D::mass() const {
  // The body's own mass counts only while it is dynamic; in the other cases the stored field is
  // returned.
  if (useAutoMass_ && body_ && body_->GetType() == b2_dynamicBody) return body_->GetMass();
  return mass_;
}

void Rigidbody2D::SetMass(float kg) {
  if (!(kg > 0) || !std::isfinite(kg)) {
    Log::Error("Rigidbody2D on '", gameObject().name(), "': mass must be positive, got ", kg);
    return;
  }
  mass_ = kg;
  RefreshMass();
}

void Rigidbody2D::SetUseAutoMass(bool on) {
  useAutoMass_ = on;
  RefreshMass();
}

void Rigidbody2D::SetGravityScale(float s) {
  gravityScale_ = s;
  if (body_) body_->SetGravityScale(s);
}

void Rigidbody2D::SetLinearDrag(float d) {
  linearDrag_ = d;
  if (body_) body_->SetLinearDamping(std::max(d, 0.0f));
}

void Rigidbody2D::SetAngularDrag(float d) {
  angularDrag_ = d;
  if (body_) body_->SetAngularDamping(std::max(d, 0.0f));
}

void Rigidbody2D::SetFreezeRotation(bool on) {
  // Goes through SetConstraints so that the bit and the flag stay in step.
  SetConstraints(on ? (constraints_ | kFreezeRotation) : (constraints_ & ~kFreezeRotation));
}

void Rigidbody2D::SetConstraints(int bits) {
  constraints_ = bits & kFreezeAll;
  freezeRotationField_ = freezeRotation();
  if (!body_) return;
  body_->SetFixedRotation(freezeRotation());
  // A changed fixed-rotation flag makes Box2D weigh the shapes anew, so the set mass has to be put
  // back before the joint is anchored at the centre.
  RefreshMass();
  RebuildConstraint();
}

void Rigidbody2D::SetSimulated(bool on) {
  simulated_ = on;
  UpdateEnabled();
}

void Rigidbody2D::SetCollisionDetectionMode(CollisionDetectionMode2D m) {
  collisionMode_ = m;
  if (body_) body_->SetBullet(m == CollisionDetectionMode2D::Continuous);
}

void Rigidbody2D::SetSleepMode(RigidbodySleepMode2D m) {
  sleepMode_ = m;
  if (body_) body_->SetSleepingAllowed(m != RigidbodySleepMode2D::NeverSleep);
}

Vec2 Rigidbody2D::velocity() const {
  return body_ ? FromB2(body_->GetLinearVelocity()) : velocity_;
}

void Rigidbody2D::SetVelocity(Vec2 v) {
  if (!Finite(v)) {
    Log::Error("Rigidbody2D on '", gameObject().name(), "': velocity is not a number");
    return;
  }
  // Kept for the time without a body. While there is one, velocity() reads the body, and
  // DestroyBody overwrites this copy with the latest value.
  velocity_ = v;
  if (body_) {
    body_->SetLinearVelocity(ToB2(v));
    if (body_->GetType() != b2_staticBody && v.sqrMagnitude() > 0) body_->SetAwake(true);
  }
}

float Rigidbody2D::angularVelocity() const {
  return body_ ? body_->GetAngularVelocity() * kRad2Deg : angularVelocity_;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
  if (!std::isfinite(degreesPerSecond)) return;
  angularVelocity_ = degreesPerSecond;
  if (body_) {
    body_->SetAngularVelocity(degreesPerSecond * kDeg2Rad);
    if (body_->GetType() != b2_staticBody && degreesPerSecond != 0) body_->SetAwake(true);
  }
}

Vec2 Rigidbody2D::position() const {
  if (body_) return FromB2(body_->GetPosition());
  return transform().position().xy();
}

void Rigidbody2D::SetPosition(Vec2 p) {
  if (!Finite(p)) return;
  Transform& t = transform();
  t.SetPosition({p.x, p.y, t.position().z});
  if (body_) {
    Teleport(p, body_->GetAngle());
    // Taken after the transform was written, so that SyncPose does not see this move as one still
    // to be applied.
    stamp_ = t.changeStamp();
  }
}

float Rigidbody2D::rotation() const {
  if (body_) return body_->GetAngle() * kRad2Deg;
  return physmath::BodyAngle(transform().rotation()) * kRad2Deg;
}

void Rigidbody2D::SetRotation(float degrees) {
  if (!std::isfinite(degrees)) return;
  Transform& t = transform();
  t.SetRotation(physmath::WithBodyAngle(t.rotation(), degrees * kDeg2Rad));
  if (body_) {
    // The body gets the angle unwrapped: after 720 degrees rotation() still returns about 720,
    // while the transform holds only the orientation.
    Teleport(FromB2(body_->GetPosition()), degrees * kDeg2Rad);
    stamp_ = t.changeStamp();
  }
}

// Nothing moves until BeforeStep; a second call before then replaces the first target.
void Rigidbody2D::MovePosition(Vec2 p) {
  if (!Finite(p)) return;
  moveTarget_ = p;
  movePending_ = true;
}

void Rigidbody2D::MoveRotation(float degrees) {
  if (!std::isfinite(degrees)) return;
  rotateTarget_ = degrees * kDeg2Rad;
  rotatePending_ = true;
}

void Rigidbody2D::AddForce(Vec2 force, ForceMode2D mode) {
  if (!body_ || !body_->IsEnabled() || !Finite(force)) return;
  // An impulse changes the velocity at once, a force acts over the next step: on a mass of 2, an
  // impulse of 6 adds 3, and a force of 6 adds 0.06 in a step of 0.02 s.
  if (mode == ForceMode2D::Impulse) {
    body_->ApplyLinearImpulseToCenter(ToB2(force), true);
  } else {
    body_->ApplyForceToCenter(ToB2(force), true);
  }
}

void Rigidbody2D::AddRelativeForce(Vec2 localForce, ForceMode2D mode) {
  if (!body_) return;
  // The vector is only turned by the body's angle, not shifted; AddForce then makes the remaining
  // checks.
  AddForce(FromB2(body_->GetWorldVector(ToB2(localForce))), mode);
}

void Rigidbody2D::AddForceAtPosition(Vec2 force, Vec2 worldPoint, ForceMode2D mode) {
  if (!body_ || !body_->IsEnabled() || !Finite(force) || !Finite(worldPoint)) return;
  if (mode == ForceMode2D::Impulse) {
    body_->ApplyLinearImpulse(ToB2(force), ToB2(worldPoint), true);
  } else {
    body_->ApplyForce(ToB2(force), ToB2(worldPoint), true);
  }
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
  if (!body_ || !body_->IsEnabled() || !std::isfinite(torque)) return;
  if (mode == ForceMode2D::Impulse) {
    body_->ApplyAngularImpulse(torque, true);
  } else {
    body_->ApplyTorque(torque, true);
  }
}

Vec2 Rigidbody2D::GetPointVelocity(Vec2 worldPoint) const {
  // Without a body no spin is taken into account, so every point has the stored linear velocity.
  if (!body_) return velocity_;
  return FromB2(body_->GetLinearVelocityFromWorldPoint(ToB2(worldPoint)));
}

Vec2 Rigidbody2D::GetRelativePointVelocity(Vec2 localPoint) const {
  if (!body_) return velocity_;
  return FromB2(body_->GetLinearVelocityFromLocalPoint(ToB2(localPoint)));
}

Vec2 Rigidbody2D::GetPoint(Vec2 worldPoint) const {
  if (!body_) return worldPoint - transform().position().xy();
  return FromB2(body_->GetLocalPoint(ToB2(worldPoint)));
}

Vec2 Rigidbody2D::GetRelativePoint(Vec2 localPoint) const {
  if (!body_) return localPoint + transform().position().xy();
  return FromB2(body_->GetWorldPoint(ToB2(localPoint)));
}

Vec2 Rigidbody2D::centerOfMass() const { return body_ ? FromB2(body_->GetLocalCenter()) : Vec2{}; }

Vec2 Rigidbody2D::worldCenterOfMass() const {
  return body_ ? FromB2(body_->GetWorldCenter()) : transform().position().xy();
}

float Rigidbody2D::inertia() const { return body_ ? body_->GetInertia() : 0.0f; }

bool Rigidbody2D::IsSleeping() const { return body_ && !body_->IsAwake(); }

void Rigidbody2D::Sleep() {
  if (body_) body_->SetAwake(false);
}

void Rigidbody2D::WakeUp() {
  if (body_) body_->SetAwake(true);
}

bool Rigidbody2D::IsTouchingLayers(uint32_t mask) const {
  PhysicsWorld* w = PhysicsWorld::Find();
  if (!body_ || !w) return false;
  bool triggers = w->queriesHitTriggers;
  for (b2ContactEdge* e = body_->GetContactList(); e; e = e->next) {
    b2Contact* c = e->contact;
    // Box2D also lists contacts whose bounding boxes merely overlap, so being in the list is not
    // enough.
    if (!c->IsTouching()) continue;
    if (!triggers && (c->GetFixtureA()->IsSensor() || c->GetFixtureB()->IsSensor())) continue;
    // This body can be on either side of the contact.
    b2Fixture* other = c->GetFixtureA()->GetBody() == body_ ? c->GetFixtureB() : c->GetFixtureA();
    Collider2D* oc = Collider2D::Of(other);
    // Bit n of the mask stands for layer n: a mask of 8 accepts layer 3, as (8 >> 3) & 1 is 1.
    if (oc && ((mask >> oc->layer()) & 1u)) return true;
  }
  // The pairs below, which the world walks separately from the body's contact list, count as
  // trigger contacts here and are left out along with them.
  if (!triggers) return false;
  bool found = false;
  w->ForEachManualPair([&](Collider2D* a, Collider2D* b) {
    if (a->body() == body_ && ((mask >> b->layer()) & 1u)) found = true;
    if (b->body() == body_ && ((mask >> a->layer()) & 1u)) found = true;
  });
  return found;
}

bool Rigidbody2D::IsTouching(const Collider2D& collider) const {
  PhysicsWorld* w = PhysicsWorld::Find();
  if (!body_ || !w) return false;
  for (b2ContactEdge* e = body_->GetContactList(); e; e = e->next) {
    b2Contact* c = e->contact;
    if (!c->IsTouching()) continue;
    b2Fixture* other = c->GetFixtureA()->GetBody() == body_ ? c->GetFixtureB() : c->GetFixtureA();
    if (Collider2D::Of(other) == &collider) return true;
  }
  // The callback returns nothing that could end the walk, so a hit is kept in `found` while the
  // remaining pairs go by.
  bool found = false;
  w->ForEachManualPair([&](Collider2D* a, Collider2D* b) {
    if ((a->body() == body_ && b == &collider) || (b->body() == body_ && a == &collider)) {
      found = true;
    }
  });
  return found;
}

int Rigidbody2D::attachedColliderCount() const {
  PhysicsWorld* w = PhysicsWorld::Find();
  if (!w) return 0;
  int n = 0;
  // Walks the colliders of the whole world, so the cost grows with the scene and not with this
  // body. Each match adds 1, as the comparison yields a bool.
  for (Collider2D* c : w->colliders()) n += c->attachedRigidbody() == this;
  return n;
}

}  // namespace eng
