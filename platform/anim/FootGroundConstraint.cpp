/*
 * Steers an IK chain through its target and mix: the foot keeps its own x and takes the remembered
 * height as y, or the chain is released.
 */
#include "platform/anim/FootGroundConstraint.h"

#include <algorithm>

#include "platform/anim/Bone.h"
#include "platform/anim/IkConstraint.h"
#include "platform/anim/Skeleton.h"

namespace eng {

void FootGroundConstraint::Apply(const Skeleton&) {
  const auto& chain = ik_->bones();
  const float w = std::clamp(weight, 0.0f, 1.0f);
  if (!grounded || !hasGround_ || chain.empty() || w <= 0) {
    ik_->mix = 0;
    ik_->ClearTargetPosition();
    return;
  }
  const Bone& foot = *chain.back();
  // The tip lies the bone's length along its local x axis.
  const Vec2 tip = foot.LocalToWorld({foot.data().length, 0});
  ik_->SetTargetPosition({tip.x, lastHitY_});
  ik_->mix = w;
}

}  // namespace eng
