/*
 * Turns the stored settings into a Box2D distance joint on each build; the setters only record a
 * value and mark the joint dirty.
 */
#include "platform/physics/DistanceJoint2D.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "platform/core/FieldVisitor.h"
#include "platform/core/TypeRegistry.h"

namespace eng {

REGISTER_COMPONENT(DistanceJoint2D);

DistanceJoint2D::DistanceJoint2D() { SetAutoConfigureConnectedAnchor(false); }

void DistanceJoint2D::AnchoredFields(FieldVisitor& v) {
  v("distance", distance_);
  v("autoConfigureDistance", autoDistance_);
  v("maxDistanceOnly", maxDistanceOnly_);
}

b2Joint* DistanceJoint2D::Create(b2World& world, b2Body* own, b2Body* other) {
  b2Vec2 wa = WorldAnchor();
  b2Vec2 wb = ConnectedWorldAnchor();
  // The measured length is stored, so distance() reports it after a build: anchors 3 apart in x
  // and 4 in y give 5.
  if (autoDistance_) distance_ = (wb - wa).Length();
  // Coincident anchors or a negative distance are raised to the small positive length Box2D needs.
  float length = std::max(distance_, b2_linearSlop);
  b2DistanceJointDef def;
  FillBodiesAndAnchors(def, own, other, wa, wb);
  def.length = length;
  def.maxLength = length;
  def.minLength = maxDistanceOnly_ ? 0.0f : length;
  def.stiffness = 0;
  def.damping = 0;
  return world.CreateJoint(&def);
}

void DistanceJoint2D::SetDistance(float metres) {
  distance_ = metres;
  // Without this the next build would measure over the given value.
  autoDistance_ = false;
  MarkDirty();
}

void DistanceJoint2D::SetAutoConfigureDistance(bool on) {
  autoDistance_ = on;
  MarkDirty();
}

void DistanceJoint2D::SetMaxDistanceOnly(bool on) {
  maxDistanceOnly_ = on;
  MarkDirty();
}

}  // namespace eng
