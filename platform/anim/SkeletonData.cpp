/*
 * Lookups by name over the parts of a skeleton, plus the attachment tables of a skin, which are
 * indexed by slot and then hashed by attachment name. A failed lookup gives -1 or null and reports
 * nothing, so callers must test the result.
 */
#include "platform/anim/SkeletonData.h"

namespace eng {
namespace {

// Linear scan; the first match wins if a name occurs twice.
template <class List>
int IndexByName(const List& list, std::string_view name) {
  for (size_t i = 0; i < list.size(); ++i) {
    if (list[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace

const Attachment* Skin::Find(int slot, std::string_view attachment) const {
  // The table grows only as far as the highest slot added, so a valid slot of the skeleton can lie
  // beyond its end and simply has nothing here.
  if (slot < 0 || slot >= static_cast<int>(slots_.size())) return nullptr;
  auto it = slots_[slot].find(std::string(attachment));
  return it == slots_[slot].end() ? nullptr : it->second.get();
}

void Skin::Add(int slot, std::shared_ptr<Attachment> attachment) {
  if (slot < 0 || !attachment) return;
  if (slot >= static_cast<int>(slots_.size())) slots_.resize(slot + 1);
  // The key is copied out before the pointer is moved. Adding a second attachment with the same
  // slot and name replaces the first.
  std::string key = attachment->name;
  slots_[slot][key] = std::move(attachment);
}

// Compares addresses, not names, so an equally named attachment of another skin does not count.
bool Skin::Owns(const Attachment* a) const {
  if (!a) return false;
  for (auto& slot : slots_) {
    for (auto& [key, att] : slot) {
      if (att.get() == a) return true;
    }
  }
  return false;
}

// Slots come in ascending order, but the order within a slot is that of the hash map and must not
// be relied on.
std::vector<std::pair<int, const Attachment*>> Skin::All() const {
  std::vector<std::pair<int, const Attachment*>> out;
  for (size_t s = 0; s < slots_.size(); ++s) {
    for (auto& [key, att] : slots_[s]) out.emplace_back(static_cast<int>(s), att.get());
  }
  return out;
}

int SkeletonData::FindBone(std::string_view n) const { return IndexByName(bones, n); }
int SkeletonData::FindSlot(std::string_view n) const { return IndexByName(slots, n); }
int SkeletonData::FindEvent(std::string_view n) const { return IndexByName(events, n); }
int SkeletonData::FindIkConstraint(std::string_view n) const {
  return IndexByName(ikConstraints, n);
}

const Skin* SkeletonData::FindSkin(std::string_view n) const {
  int i = IndexByName(skins, n);
  // Points into the vector, so adding skins later can invalidate it.
  return i >= 0 ? &skins[i] : nullptr;
}

const SkeletonClip* SkeletonData::FindAnimation(std::string_view n) const {
  int i = IndexByName(animations, n);
  return i >= 0 ? &animations[i] : nullptr;
}

}  // namespace eng
