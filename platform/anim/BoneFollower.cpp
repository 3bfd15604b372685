/*
 * Copies a bone's world position, rotation and mirroring onto this object's transform, each behind
 * its own switch. While enabled it is registered in the followers pass, whose tick calls Follow,
 * so it reads bones already posed for the frame. Disabling and destruction both unregister it, and
 * both accept that the animation system may no longer be found.
 */
#include "platform/anim/BoneFollower.h"

#include <cmath>

#include "platform/anim/SkeletonAnimation.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeRegistry.h"

namespace eng {

REGISTER_COMPONENT(BoneFollower);

BoneFollower::~BoneFollower() {
  if (AnimationSystem* s = AnimationSystem::Find()) s->Remove(*this);
}

void BoneFollower::Fields(FieldVisitor& v) {
  v("skeletonAnimation", skeletonAnimation);
  v("boneName", boneName);
  v("followXYPosition", followXYPosition);
  v("followBoneRotation", followBoneRotation);
  v("followSkeletonFlip", followSkeletonFlip);
}

void BoneFollower::OnEnable() {
  AnimationSystem::Get().Add(*this, *this, AnimationPass::Followers);
}

void BoneFollower::OnDisable() {
  if (AnimationSystem* s = AnimationSystem::Find()) s->Remove(*this);
}

void BoneFollower::AnimationTick(float, float) { Follow(); }

void BoneFollower::Follow() {
  SkeletonAnimation* sa = skeletonAnimation.get();
  if (!sa || !sa->IsValid()) return;
  Bone* bone = sa->skeleton()->FindBone(boneName);
  if (!bone) return;
  Transform& t = transform();
  if (followXYPosition) {
    Vec3 p = sa->SkeletonToWorld(bone->worldPosition());
    // Depth stays the follower's own, so its place in front of or behind the figure is kept.
    t.SetPosition({p.x, p.y, t.position().z});
  }
  if (followBoneRotation) {
    t.SetRotation(Quat::Euler(0, 0, sa->BoneWorldRotation(boneName)));
  }
  if (followSkeletonFlip) {
    // The bone's frame in the world keeps or turns over handedness.
    const Transform& st = sa->transform();
    // The bone's two axes are taken through the skeleton object's transform, so flips of either
    // count and two flips cancel. Axes (1, 0) and (0, -1) give a cross product of -1: mirrored.
    Vec3 ax = st.TransformVector(Vec3{bone->a, bone->c, 0});
    Vec3 ay = st.TransformVector(Vec3{bone->b, bone->d, 0});
    bool mirrored = ax.x * ay.y - ax.y * ay.x < 0;
    Vec3 s = t.localScale();
    // Only the sign is forced, so the size of the scale survives and repeated calls don't toggle
    // it.
    float want = mirrored ? -std::fabs(s.y) : std::fabs(s.y);
    if (s.y != want) t.SetLocalScale({s.x, want, s.z});
  }
}

}  // namespace eng
