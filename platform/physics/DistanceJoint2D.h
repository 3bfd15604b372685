#pragma once
// Keeps two anchors at a distance (a rod), or at most at it (a rope) with
// maxDistanceOnly. With autoConfigureDistance on (the default) the distance is the one
// the anchors have when the joint is made. The connected anchor is taken as given
// (autoConfigureConnectedAnchor starts off), or the rod would have no length.
#include "platform/physics/AnchoredJoint2D.h"

namespace eng {

class DistanceJoint2D : public AnchoredJoint2D {
 public:
  DistanceJoint2D();
  float distance() const { return distance_; }
  void SetDistance(float metres);
  bool autoConfigureDistance() const { return autoDistance_; }
  void SetAutoConfigureDistance(bool on);
  bool maxDistanceOnly() const { return maxDistanceOnly_; }
  void SetMaxDistanceOnly(bool on);

 protected:
  b2Joint* Create(b2World& world, b2Body* own, b2Body* other) override;
  void AnchoredFields(FieldVisitor& v) override;

 private:
  float distance_ = 1;
  bool autoDistance_ = true;
  bool maxDistanceOnly_ = false;
};

}  // namespace eng
