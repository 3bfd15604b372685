#pragma once
// A bone of a running skeleton. The local pose (x, y, rotation, scale) is what the
// animations write; the applied pose is the local pose after IK and rotation
// overrides, and the world values (a 2x2 matrix and a position, in the skeleton's own
// space) come from the applied pose and the parent's world values.
#include <string>

#include "platform/anim/SkeletonData.h"
#include "platform/core/Math.h"

namespace eng {

class Bone {
 public:
  Bone(const BoneData& data, Bone* parent) : data_(&data), parent_(parent) { SetToSetupPose(); }

  const BoneData& data() const { return *data_; }
  const std::string& name() const { return data_->name; }
  Bone* parent() const { return parent_; }
  int index() const { return data_->index; }

  // Local pose.
  float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
  // Applied pose (local pose after constraints).
  float ax = 0, ay = 0, arotation = 0, ascaleX = 1, ascaleY = 1;
  // World transform in skeleton space: [a b; c d] and the origin.
  float a = 1, b = 0, c = 0, d = 1, worldX = 0, worldY = 0;

  void SetToSetupPose();
  // From the applied pose and the parent's world values (or, for the root, the
  // skeleton's placement).
  void UpdateWorldTransform(float rootX, float rootY, float rootScaleX, float rootScaleY);

  float WorldRotationX() const { return mathf::Atan2Deg(c, a); }
  float WorldScaleX() const;
  float WorldScaleY() const;
  // +1 when the parent's frame keeps handedness, -1 when it mirrors (a flipped
  // skeleton): how a turn of the applied rotation shows in the world.
  float ParentHandedness(float rootScaleX, float rootScaleY) const;
  float Handedness() const { return a * d - b * c < 0 ? -1.0f : 1.0f; }
  Vec2 LocalToWorld(Vec2 local) const;
  Vec2 WorldToLocal(Vec2 world) const;
  Vec2 worldPosition() const { return {worldX, worldY}; }

  // Turns the bone towards a world rotation (degrees, skeleton space) by `weight`
  // after animation and IK, every update until cleared; aims and leg corrections.
  void SetWorldRotationOverride(float degrees, float weight);
  void ClearWorldRotationOverride() { overrideWeight_ = 0; }
  float overrideRotation() const { return overrideRotation_; }
  float overrideWeight() const { return overrideWeight_; }

 private:
  const BoneData* data_;
  Bone* parent_;
  float overrideRotation_ = 0;
  float overrideWeight_ = 0;
};

}  // namespace eng
