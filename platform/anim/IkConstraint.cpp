/*
 * Turns one or two bones toward a goal by adding to their applied rotations. Apply scales the
 * whole effect by mix, asks Goal for the point and hands over to the one-bone or two-bone solver.
 * Both solvers measure from current world values, so those must be up to date before Apply runs,
 * and each turn is followed by UpdateWorldFrom so that later steps see it.
 */
#include "platform/anim/IkConstraint.h"

#include <algorithm>
#include <cmath>

#include "platform/anim/Bone.h"
#include "platform/anim/Skeleton.h"

namespace eng {
namespace {

constexpr float kTiny = 1e-5f;

float AngleOf(Vec2 v) { return mathf::Atan2Deg(v.y, v.x); }

}  // namespace

IkConstraint::IkConstraint(const IkConstraintData& data, Skeleton& skeleton)
    : mix(data.mix), bendDirection(data.bendDirection), data_(&data) {
  for (int b : data.bones) bones_.push_back(&skeleton.bones()[b]);
  if (data.target >= 0) target_ = &skeleton.bones()[data.target];
}

void IkConstraint::SetTargetPosition(Vec2 skeletonSpace) {
  point_ = skeletonSpace;
  hasPoint_ = true;
}

bool IkConstraint::Goal(Vec2& out) const {
  // A point that was set wins over the target bone until ClearTargetPosition drops it.
  if (hasPoint_) {
    out = point_;
    return true;
  }
  if (target_) {
    out = target_->worldPosition();
    return true;
  }
  return false;
}

void IkConstraint::Apply(Skeleton& skeleton) {
  Vec2 goal;
  float alpha = std::clamp(mix, 0.0f, 1.0f);
  if (alpha <= 0 || bones_.empty() || !Goal(goal)) return;
  if (bones_.size() == 1) {
    ApplyOne(skeleton, *bones_[0], goal, alpha);
  } else {
    ApplyTwo(skeleton, *bones_[0], *bones_[1], goal, alpha);
  }
}

void IkConstraint::ApplyOne(Skeleton& s, Bone& bone, Vec2 goal, float alpha) {
  Vec2 to = goal - bone.worldPosition();
  if (to.sqrMagnitude() < kTiny * kTiny) return;
  float turn = mathf::DeltaAngle(bone.WorldRotationX(), AngleOf(to)) * alpha;
  bone.arotation += turn * bone.ParentHandedness(s.scaleX, s.scaleY);
  s.UpdateWorldFrom(bone.index());
}

void IkConstraint::ApplyTwo(Skeleton& s, Bone& parent, Bone& child, Vec2 goal, float alpha) {
  Vec2 p = parent.worldPosition();
  Vec2 toChild = child.worldPosition() - p;
  float l1 = toChild.magnitude();
  float l2 = child.data().length * child.WorldScaleX();
  Vec2 toGoal = goal - p;
  float dist = toGoal.magnitude();
  if (l1 < kTiny || l2 < kTiny || dist < kTiny) {
    ApplyOne(s, parent, goal, alpha);
    return;
  }
  // Law of cosines for the angle at the parent; out of reach stretches straight.
  float reach = std::clamp(dist, std::fabs(l1 - l2) + kTiny, l1 + l2 - kTiny);
  // With l1 = 3, l2 = 4 and reach = 5 this is (9 + 25 - 16) / 30 = 0.6, so the parent stands about
  // 53 degrees off the line to the goal.
  float cosA = std::clamp((l1 * l1 + reach * reach - l2 * l2) / (2 * l1 * reach), -1.0f, 1.0f);
  float bend = static_cast<float>(bendDirection >= 0 ? 1 : -1) * parent.Handedness();
  float wanted = AngleOf(toGoal) + bend * std::acos(cosA) * kRad2Deg;
  float turn = mathf::DeltaAngle(AngleOf(toChild), wanted) * alpha;
  parent.arotation += turn * parent.ParentHandedness(s.scaleX, s.scaleY);
  // This has to come before the child is aimed, because the parent's turn has moved the child's
  // world position.
  s.UpdateWorldFrom(parent.index());
  Vec2 fromChild = goal - child.worldPosition();
  if (fromChild.sqrMagnitude() < kTiny * kTiny) return;
  float childTurn = mathf::DeltaAngle(child.WorldRotationX(), AngleOf(fromChild)) * alpha;
  child.arotation += childTurn * child.ParentHandedness(s.scaleX, s.scaleY);
  s.UpdateWorldFrom(child.index());
}

}  // namespace eng
