#pragma once
// Turns one bone, or a parent and its child, so that the chain reaches for a goal:
// the target bone's position, or a point the game sets (an arm aiming at the player,
// a foot put down on the ground). `mix` blends from the animated pose (0) to the full
// reach (1).
#include <string>
#include <vector>

#include "platform/anim/SkeletonData.h"
#include "platform/core/Math.h"

namespace eng {

class Bone;
class Skeleton;

class IkConstraint {
 public:
  IkConstraint(const IkConstraintData& data, Skeleton& skeleton);

  const IkConstraintData& data() const { return *data_; }
  const std::string& name() const { return data_->name; }
  const std::vector<Bone*>& bones() const { return bones_; }
  Bone* target() const { return target_; }

  float mix = 1;
  int bendDirection = 1;  // +1: the middle joint sits counter-clockwise of the reach line

  // A goal in skeleton space instead of the target bone's position.
  void SetTargetPosition(Vec2 skeletonSpace);
  void ClearTargetPosition() { hasPoint_ = false; }
  bool hasTargetPosition() const { return hasPoint_; }
  // The goal in skeleton space; false when there is none.
  bool Goal(Vec2& out) const;

  // Adjusts the bones' applied rotations; the skeleton updates the world values.
  void Apply(Skeleton& skeleton);

 private:
  void ApplyOne(Skeleton& s, Bone& bone, Vec2 goal, float alpha);
  void ApplyTwo(Skeleton& s, Bone& parent, Bone& child, Vec2 goal, float alpha);

  const IkConstraintData* data_;
  std::vector<Bone*> bones_;
  Bone* target_ = nullptr;
  bool hasPoint_ = false;
  Vec2 point_;
};

}  // namespace eng
