#pragma once
// A joint with an anchor on its own object and one on the connected body (or in the
// world when there is none). With autoConfigureConnectedAnchor on (the default) the
// connected anchor is worked out, each time the joint is made, to sit where the own
// anchor is.
#include "platform/physics/Joint2D.h"

namespace eng {

class AnchoredJoint2D : public Joint2D {
 public:
  // In the object's local space.
  Vec2 anchor() const { return anchor_; }
  void SetAnchor(Vec2 a);
  // In the connected body's object's local space, or the world without one.
  Vec2 connectedAnchor() const { return connectedAnchor_; }
  void SetConnectedAnchor(Vec2 a);
  bool autoConfigureConnectedAnchor() const { return autoConfigure_; }
  void SetAutoConfigureConnectedAnchor(bool on);

 protected:
  void JointFields(FieldVisitor& v) final;
  virtual void AnchoredFields(FieldVisitor&) {}
  b2Vec2 WorldAnchor() const;
  // Updates connectedAnchor when auto-configured.
  b2Vec2 ConnectedWorldAnchor();
  // The part every Box2D joint definition shares: the two bodies, whether they collide,
  // and both anchors in their bodies' frames (from the world anchors given).
  // Made for the definitions of the joints the module has (AnchoredJoint2D.cpp).
  template <class Def>
  void FillBodiesAndAnchors(Def& def, b2Body* own, b2Body* other, const b2Vec2& worldAnchor,
                            const b2Vec2& connectedWorldAnchor);

 private:
  Vec2 anchor_;
  Vec2 connectedAnchor_;
  bool autoConfigure_ = true;
};

}  // namespace eng
