#pragma once
// A running skeleton: bones with their pose, slots with their colour and attachment,
// the skin in use, IK constraints, the whole figure's tint and mirroring.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/Bone.h"
#include "platform/anim/IkConstraint.h"
#include "platform/anim/SkeletonData.h"

namespace eng {

struct Slot {
  const SlotData* data = nullptr;
  Bone* bone = nullptr;
  Color color;  // multiplies the attachment's colour (and the skeleton's tint)
  const Attachment* attachment = nullptr;

  const std::string& name() const { return data->name; }
  void SetColor(Color c) { color = c; }
};

class Skeleton {
 public:
  explicit Skeleton(std::shared_ptr<const SkeletonData> data);
  Skeleton(const Skeleton&) = delete;
  Skeleton& operator=(const Skeleton&) = delete;

  const SkeletonData& data() const { return *data_; }
  const std::shared_ptr<const SkeletonData>& sharedData() const { return data_; }
  std::vector<Bone>& bones() { return bones_; }
  const std::vector<Bone>& bones() const { return bones_; }
  Bone* rootBone() { return bones_.empty() ? nullptr : &bones_[0]; }
  std::vector<Slot>& slots() { return slots_; }
  const std::vector<Slot>& slots() const { return slots_; }
  // Back to front.
  std::vector<Slot*>& drawOrder() { return drawOrder_; }
  const std::vector<Slot*>& drawOrder() const { return drawOrder_; }
  std::vector<IkConstraint>& ikConstraints() { return iks_; }

  Bone* FindBone(std::string_view name);
  Slot* FindSlot(std::string_view name);
  IkConstraint* FindIkConstraint(std::string_view name);

  // Every slot that shows an attachment shows the new skin's attachment of that name
  // (or the default skin's), or nothing: no attachment of the old skin stays. With no
  // skin before, the slots take their setup attachments from the new one. False (and
  // logged) for an unknown name.
  bool SetSkin(std::string_view name);
  void SetSkin(const Skin* skin);
  const Skin* skin() const { return skin_; }
  // "default" when no other skin is set.
  const std::string& skinName() const;
  // The attachment of that name for a slot, from the skin or else the default skin.
  const Attachment* GetAttachment(int slot, std::string_view name) const;
  // "" hides the slot; false (logged) when there is no such slot or attachment.
  bool SetAttachment(std::string_view slot, std::string_view attachment);

  void SetToSetupPose();
  void SetBonesToSetupPose();
  void SetSlotsToSetupPose();
  // Applied pose from the local pose, then IK, then rotation overrides, and the world
  // values of every bone.
  void UpdateWorldTransform();
  // World values of the bones from `first` on (parents come before children).
  void UpdateWorldFrom(int first);

  // Tint of the whole figure, multiplied into every slot.
  Color color;
  void SetColor(Color c) { color = c; }
  // Placement in the object's space; a negative scale mirrors.
  float x = 0, y = 0, scaleX = 1, scaleY = 1;
  bool flipX() const { return scaleX < 0; }
  void SetFlipX(bool flip);
  bool flipY() const { return scaleY < 0; }
  void SetFlipY(bool flip);

 private:
  std::shared_ptr<const SkeletonData> data_;
  std::vector<Bone> bones_;
  std::vector<Slot> slots_;
  std::vector<Slot*> drawOrder_;
  std::vector<IkConstraint> iks_;
  const Skin* skin_ = nullptr;
};

}  // namespace eng
