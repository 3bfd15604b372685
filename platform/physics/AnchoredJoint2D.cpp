/*
 * Keeps a joint's two anchor points and converts them between object space, world space and Box2D
 * body space. World positions come from WorldAnchor and ConnectedWorldAnchor, and
 * FillBodiesAndAnchors turns them into the frames of the two bodies. The setters only store values
 * and mark the joint dirty.
 */
#include "platform/physics/AnchoredJoint2D.h"

#include <box2d/box2d.h>

#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/physics/PhysicsMath.h"

namespace eng {

void AnchoredJoint2D::JointFields(FieldVisitor& v) {
  v("anchor", anchor_);
  v("connectedAnchor", connectedAnchor_);
  v("autoConfigureConnectedAnchor", autoConfigure_);
  AnchoredFields(v);
}

void AnchoredJoint2D::SetAnchor(Vec2 a) {
  anchor_ = a;
  MarkDirty();
}

void AnchoredJoint2D::SetConnectedAnchor(Vec2 a) {
  connectedAnchor_ = a;
  // Without this the next ConnectedWorldAnchor call would overwrite the point just set.
  autoConfigure_ = false;
  MarkDirty();
}

void AnchoredJoint2D::SetAutoConfigureConnectedAnchor(bool on) {
  autoConfigure_ = on;
  MarkDirty();
}

b2Vec2 AnchoredJoint2D::WorldAnchor() const {
  Vec3 p = transform().TransformPoint(Vec3(anchor_));
  return {p.x, p.y};
}

b2Vec2 AnchoredJoint2D::ConnectedWorldAnchor() {
  Rigidbody2D* other = usesConnectedBody() ? connectedBody() : nullptr;
  if (autoConfigure_) {
    // The own anchor is returned as it stands, and the stored one is derived from it: with w at
    // (3, 2) and an unrotated, unscaled other at (1, 0), connectedAnchor_ becomes (2, 2).
    b2Vec2 w = WorldAnchor();
    connectedAnchor_ =
        other ? other->transform().InverseTransformPoint({w.x, w.y, 0}).xy() : Vec2{w.x, w.y};
    return w;
  }
  if (!other) return physmath::ToB2(connectedAnchor_);
  Vec3 p = other->transform().TransformPoint(Vec3(connectedAnchor_));
  return {p.x, p.y};
}

template <class Def>
void AnchoredJoint2D::FillBodiesAndAnchors(Def& def, b2Body* own, b2Body* other,
                                           const b2Vec2& worldAnchor,
                                           const b2Vec2& connectedWorldAnchor) {
  def.bodyA = own;
  def.bodyB = other;
  def.collideConnected = enableCollision();
  // Both bodies must be non-null, even for a joint to the world.
  def.localAnchorA = own->GetLocalPoint(worldAnchor);
  def.localAnchorB = other->GetLocalPoint(connectedWorldAnchor);
}

// The template's body is in this source, so another joint definition type needs its own line here
// to link.
template void AnchoredJoint2D::FillBodiesAndAnchors(b2DistanceJointDef&, b2Body*, b2Body*,
                                                    const b2Vec2&, const b2Vec2&);
template void AnchoredJoint2D::FillBodiesAndAnchors(b2WeldJointDef&, b2Body*, b2Body*,
                                                    const b2Vec2&, const b2Vec2&);
template void AnchoredJoint2D::FillBodiesAndAnchors(b2RevoluteJointDef&, b2Body*, b2Body*,
                                                    const b2Vec2&, const b2Vec2&);
template void AnchoredJoint2D::FillBodiesAndAnchors(b2WheelJointDef&, b2Body*, b2Body*,
                                                    const b2Vec2&, const b2Vec2&);

}  // namespace eng
