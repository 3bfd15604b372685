#pragma once
// Keeps a foot on the ground: a foot IK chain whose goal is put on a remembered ground
// height under the foot while the leg is grounded, blended in by `weight`. In the air the
// chain lets go and the animated pose shows. The height is remembered until it is set
// again, so a walker that found its ground once keeps its feet there between probes.
#include "platform/core/Math.h"

namespace eng {

class IkConstraint;
class Skeleton;

class FootGroundConstraint {
 public:
  explicit FootGroundConstraint(IkConstraint& ik) : ik_(&ik) {}

  float weight = 1;       // 0 the animated foot, 1 the foot on the ground
  bool grounded = false;  // the leg stands on something

  // The ground height in skeleton space, remembered for every later update.
  void SetGroundHeight(float y) {
    lastHitY_ = y;
    hasGround_ = true;
  }
  float lastHitY() const { return lastHitY_; }
  bool hasGround() const { return hasGround_; }

  // Sets the chain's goal for the next world update: the foot's tip as the last update
  // left it, moved up or down onto the remembered ground.
  void Apply(const Skeleton& skeleton);

 private:
  IkConstraint* ik_;
  float lastHitY_ = 0;
  bool hasGround_ = false;
};

}  // namespace eng
