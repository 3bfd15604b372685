/*
 * Builds a poseable skeleton from shared data and turns its local pose into world values. Bones,
 * slots and constraints sit at the same indexes as in the data, which is how the Find methods
 * reach them. Slots, draw order and constraints hold pointers into these vectors, so the vectors
 * must not grow or be reordered after construction. Attachments are looked up in the current skin
 * first, then in the default skin.
 */
#include "platform/anim/Skeleton.h"

#include <cmath>

#include "platform/core/Log.h"

namespace eng {

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {
  const SkeletonData& d = *data_;
  // Reserved once: bones and slots point at each other for the skeleton's life.
  bones_.reserve(d.bones.size());
  for (const BoneData& b : d.bones) {
    // The parent must already be in the vector, so the data has to list parents before their
    // children.
    bones_.emplace_back(b, b.parent >= 0 ? &bones_[b.parent] : nullptr);
  }
  slots_.reserve(d.slots.size());
  for (const SlotData& s : d.slots) {
    Slot slot;
    slot.data = &s;
    slot.bone = &bones_[s.bone];
    slots_.push_back(slot);
  }
  for (Slot& s : slots_) drawOrder_.push_back(&s);
  iks_.reserve(d.ikConstraints.size());
  // Each constraint resolves its bone pointers in its constructor, so the bones have to be
  // complete by now.
  for (const IkConstraintData& ik : d.ikConstraints) iks_.emplace_back(ik, *this);
  SetSlotsToSetupPose();
  UpdateWorldTransform();
}

Bone* Skeleton::FindBone(std::string_view name) {
  int i = data_->FindBone(name);
  return i >= 0 ? &bones_[i] : nullptr;
}

Slot* Skeleton::FindSlot(std::string_view name) {
  int i = data_->FindSlot(name);
  return i >= 0 ? &slots_[i] : nullptr;
}

IkConstraint* Skeleton::FindIkConstraint(std::string_view name) {
  int i = data_->FindIkConstraint(name);
  return i >= 0 ? &iks_[i] : nullptr;
}

bool Skeleton::SetSkin(std::string_view name) {
  const Skin* s = data_->FindSkin(name);
  if (!s) {
    Log::Warning("skeleton '", data_->name, "': no skin '", name, "'");
    return false;
  }
  SetSkin(s);
  return true;
}

void Skeleton::SetSkin(const Skin* newSkin) {
  // The default skin is stored as null. GetAttachment then searches it once, and changing from it
  // to another skin counts as having had no skin before.
  if (newSkin == data_->DefaultSkin()) newSkin = nullptr;
  bool first = skin_ == nullptr;
  skin_ = newSkin;
  for (Slot& slot : slots_) {
    int index = slot.data->index;
    // A slot that shows nothing stays empty when one named skin replaces another; only the first
    // named skin fills it from the setup attachment.
    if (slot.attachment) {
      slot.attachment = GetAttachment(index, slot.attachment->name);
    } else if (first && newSkin && !slot.data->attachment.empty()) {
      slot.attachment = GetAttachment(index, slot.data->attachment);
    }
  }
}

const std::string& Skeleton::skinName() const {
  static const std::string kDefault = "default";
  return skin_ ? skin_->name : kDefault;
}

const Attachment* Skeleton::GetAttachment(int slot, std::string_view name) const {
  if (name.empty()) return nullptr;
  if (skin_) {
    if (const Attachment* a = skin_->Find(slot, name)) return a;
  }
  const Skin* def = data_->DefaultSkin();
  return def ? def->Find(slot, name) : nullptr;
}

bool Skeleton::SetAttachment(std::string_view slotName, std::string_view attachment) {
  Slot* slot = FindSlot(slotName);
  if (!slot) {
    Log::Warning("skeleton '", data_->name, "': no slot '", slotName, "'");
    return false;
  }
  if (attachment.empty()) {
    slot->attachment = nullptr;
    return true;
  }
  const Attachment* a = GetAttachment(slot->data->index, attachment);
  if (!a) {
    Log::Warning("skeleton '", data_->name, "': slot '", slotName, "' has no attachment '",
                 attachment, "' in skin '", skinName(), "'");
    return false;
  }
  slot->attachment = a;
  return true;
}

void Skeleton::SetToSetupPose() {
  SetBonesToSetupPose();
  SetSlotsToSetupPose();
}

// The constraints' mix and bend direction go back to the data's values too, but a goal point set
// on a constraint stays.
void Skeleton::SetBonesToSetupPose() {
  for (Bone& b : bones_) b.SetToSetupPose();
  for (size_t i = 0; i < iks_.size(); ++i) {
    iks_[i].mix = data_->ikConstraints[i].mix;
    iks_[i].bendDirection = data_->ikConstraints[i].bendDirection;
  }
}

void Skeleton::SetSlotsToSetupPose() {
  drawOrder_.clear();
  for (Slot& s : slots_) {
    s.color = s.data->color;
    // Resolved through the skin in use, so a reset keeps the current skin.
    s.attachment = GetAttachment(s.data->index, s.data->attachment);
    drawOrder_.push_back(&s);
  }
}

void Skeleton::UpdateWorldFrom(int first) {
  // Refreshes every later bone, not just the descendants of the first; parents come earlier, so
  // one pass is enough.
  for (size_t i = static_cast<size_t>(std::max(0, first)); i < bones_.size(); ++i) {
    bones_[i].UpdateWorldTransform(x, y, scaleX, scaleY);
  }
}

void Skeleton::UpdateWorldTransform() {
  for (Bone& b : bones_) {
    // IK and overrides change only these applied copies. Starting from the local pose on each
    // update keeps their turns from piling up.
    b.ax = b.x;
    b.ay = b.y;
    b.arotation = b.rotation;
    b.ascaleX = b.scaleX;
    b.ascaleY = b.scaleY;
  }
  UpdateWorldFrom(0);
  // Constraints run in list order, and each one sees the bones as the earlier ones left them.
  for (IkConstraint& ik : iks_) ik.Apply(*this);
  for (Bone& b : bones_) {
    if (b.overrideWeight() <= 0) continue;
    // A bone at 30 degrees with an override of 90 and weight 0.5 turns by 30. World values are
    // refreshed after each override, so a child's turn is measured after its parent's.
    float turn = mathf::DeltaAngle(b.WorldRotationX(), b.overrideRotation()) * b.overrideWeight();
    b.arotation += turn * b.ParentHandedness(scaleX, scaleY);
    UpdateWorldFrom(b.index());
  }
}

// Only the sign changes, so a scale of 2 becomes -2 and setting the same flip twice does no harm.
// World values follow at the next UpdateWorldTransform.
void Skeleton::SetFlipX(bool flip) { scaleX = flip ? -std::fabs(scaleX) : std::fabs(scaleX); }

void Skeleton::SetFlipY(bool flip) { scaleY = flip ? -std::fabs(scaleY) : std::fabs(scaleY); }

}  // namespace eng
