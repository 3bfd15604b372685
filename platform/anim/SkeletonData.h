#pragma once
// The shared, read-only description of a skeleton: bones with their setup pose, slots
// in draw order, skins of vector-shape attachments, events, IK constraints and
// animations. Loaded by SkeletonJson (the file format is described there).
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/anim/Attachment.h"
#include "platform/anim/SkeletonClip.h"
#include "platform/core/Math.h"

namespace eng {

struct BoneData {
  int index = 0;
  std::string name;
  int parent = -1;  // bones come after their parents
  float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
  float length = 0;
};

struct SlotData {
  int index = 0;
  std::string name;
  int bone = 0;
  Color color;
  std::string attachment;  // shown in the setup pose; "" for none
};

struct EventData {
  std::string name;
  int intValue = 0;
  float floatValue = 0;
  std::string stringValue;
};

struct IkConstraintData {
  std::string name;
  std::vector<int> bones;  // one bone, or a parent and its child
  int target = -1;         // a bone whose position is the goal
  float mix = 1;
  int bendDirection = 1;
};

struct MixData {
  std::string from, to;
  float duration = 0;
};

// Attachments by slot and name. A skin need not list every slot: what it lacks comes
// from the default skin.
class Skin {
 public:
  std::string name;
  const Attachment* Find(int slot, std::string_view attachment) const;
  void Add(int slot, std::shared_ptr<Attachment> attachment);
  bool Owns(const Attachment* a) const;
  // Every (slot, attachment) it holds.
  std::vector<std::pair<int, const Attachment*>> All() const;

 private:
  std::vector<std::unordered_map<std::string, std::shared_ptr<Attachment>>> slots_;
};

class SkeletonData {
 public:
  std::string name;
  std::vector<BoneData> bones;
  std::vector<SlotData> slots;
  std::vector<Skin> skins;  // skins[defaultSkin] is the fallback for every other
  int defaultSkin = -1;
  std::vector<EventData> events;
  std::vector<IkConstraintData> ikConstraints;
  std::vector<SkeletonClip> animations;
  float defaultMix = 0;  // seconds of cross-fade between animations, unless set per pair
  std::vector<MixData> mixes;

  int FindBone(std::string_view name) const;
  int FindSlot(std::string_view name) const;
  const Skin* FindSkin(std::string_view name) const;
  const Skin* DefaultSkin() const { return defaultSkin >= 0 ? &skins[defaultSkin] : nullptr; }
  const SkeletonClip* FindAnimation(std::string_view name) const;
  int FindEvent(std::string_view name) const;
  int FindIkConstraint(std::string_view name) const;
};

}  // namespace eng
