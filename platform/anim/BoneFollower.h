#pragma once
// Keeps an object on a bone of a skeleton elsewhere in the scene (a weapon in a hand, a
// hit box on a head) without parenting it to the figure. Runs after the skeletons in
// the animation phase.
#include <string>

#include "platform/anim/AnimationSystem.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace eng {

class SkeletonAnimation;

class BoneFollower : public Component, public AnimationTickable {
 public:
  Ref<SkeletonAnimation> skeletonAnimation;
  std::string boneName;
  bool followXYPosition = true;
  bool followBoneRotation = true;
  // A mirrored figure mirrors the follower too (its local y scale turns over).
  bool followSkeletonFlip = true;

  ~BoneFollower() override;
  void Fields(FieldVisitor& v) override;
  void OnEnable() override;
  void OnDisable() override;
  void AnimationTick(float scaledDelta, float unscaledDelta) override;
  // Moves onto the bone now.
  void Follow();
};

}  // namespace eng
