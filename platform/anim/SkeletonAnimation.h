#pragma once
// A skeletal figure on an object: the skeleton, its animation tracks, its drawing as
// vector shapes through the frame's draw list (a renderer like the others: sorting layer
// by name, order, a colour that multiplies the skeleton's tint, visibility calls), and
// optionally its bones as child objects that other objects can be parented to.
//
// Each animation phase: the tracks advance by the frame's time times `timeScale`, pose
// the skeleton, UpdateLocal runs (adjust bones here), IK and rotation overrides apply,
// UpdateWorld and UpdateComplete run, the bone objects follow, and then the tracks'
// callbacks (events, completions) are delivered, so that a handler reading a bone's
// position sees this frame's pose.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimSignal.h"
#include "platform/anim/AnimationState.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/anim/Skeleton.h"
#include "platform/render/Renderer.h"

namespace eng {

class SkeletonAnimation : public Renderer, public AnimationTickable {
 public:
  // Editor fields.
  std::string skeletonDataAsset;  // a name under assets/anim/skeletons
  std::string initialSkinName;    // "" or "default": the default skin
  std::string animationName;      // played on track 0 from the start, if set
  bool loop = true;
  float timeScale = 1;
  bool initialFlipX = false;
  float defaultMix = -1;  // seconds of cross-fade; negative keeps the file's
  bool unscaledTime = false;
  bool boneTransforms = false;  // each bone as a child object, named as the bone
  // Events of animations played straight on a track call methods of the event's name on
  // the object's components. Off by default, so that a component with a method of an
  // event's name is not called by its own figure; the states an Animator drives always
  // deliver theirs.
  bool eventsToMethods = false;

  ~SkeletonAnimation() override;
  void Fields(FieldVisitor& v) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  // Builds the skeleton from its data; false (logged) when the data does not load.
  // `overwrite` builds afresh even when already built.
  bool Initialize(bool overwrite = false);
  void SetSkeletonData(std::shared_ptr<const SkeletonData> data);
  bool IsValid() const { return skeleton_ != nullptr; }
  // Null until built.
  AnimationState* state() { return state_.get(); }
  Skeleton* skeleton() { return skeleton_.get(); }

  // Plays a looping (per `loop`) animation on track 0 unless it is already playing.
  void SetAnimationName(const std::string& name);
  const std::string& currentAnimationName() const;

  // Positions and rotations in the game world (through the object's transform).
  bool BoneWorldPosition(std::string_view bone, Vec3& out);
  Vec3 BoneWorldPosition(std::string_view bone);
  float BoneWorldRotation(std::string_view bone);
  Vec3 SlotWorldPosition(std::string_view slot);
  Vec2 WorldToSkeleton(Vec3 world) const;
  Vec3 SkeletonToWorld(Vec2 skeletonSpace) const;
  // The child object that mirrors a bone, with boneTransforms on.
  Transform* BoneTransform(std::string_view bone);

  AnimSignal<SkeletonAnimation&> UpdateLocal, UpdateWorld, UpdateComplete;

  // Advances by `delta` seconds now (the animation phase calls it).
  void Step(float delta);
  void AnimationTick(float scaledDelta, float unscaledDelta) override;
  // The world box around the attachments shown.
  RenderBounds bounds() const override;

 protected:
  void Draw(DrawList& out) override;

 private:
  void BuildBoneObjects();
  void SyncBoneObjects();

  std::shared_ptr<const SkeletonData> data_;
  bool explicitData_ = false;
  std::string loadedAsset_;
  std::shared_ptr<Skeleton> skeleton_;
  std::shared_ptr<AnimationState> state_;
  std::vector<Ref<GameObject>> boneObjects_;
  // Last frame's sizes, so that the draw list's buffers are sized once.
  size_t drawnVertices_ = 0;
  size_t drawnIndices_ = 0;
};

}  // namespace eng
