#pragma once
// One animation of a skeleton: keyframed bone rotations, translations and scales,
// slot colours and attachment switches, and named events at times. Rotation and
// translation keys are offsets from the bone's setup pose, scale keys multiply it.
#include <string>
#include <vector>

#include "platform/anim/AnimCurve.h"

namespace eng {

struct BoneTimeline {
  int bone = -1;
  AnimCurve rotate{1, CurveInterpolation::Linear, true};
  AnimCurve translate{2};
  AnimCurve scale{2};
};

struct SlotTimeline {
  int slot = -1;
  AnimCurve color{4};
  // Attachment switches by name ("" hides the slot), in time order.
  std::vector<std::pair<float, std::string>> attachments;
  // The name in force at `time`; false before the first switch.
  bool AttachmentAt(float time, const std::string*& name) const;
};

struct SkeletonEventKey {
  float time = 0;
  int event = -1;  // into SkeletonData::events
  int intValue = 0;
  float floatValue = 0;
  std::string stringValue;
};

class SkeletonClip {
 public:
  std::string name;
  float duration = 0;
  std::vector<BoneTimeline> bones;
  std::vector<SlotTimeline> slots;
  std::vector<SkeletonEventKey> events;  // sorted by time

  // Events passed while an entry's running time goes from `from` to `to`, with their
  // running times (every loop of a looping animation).
  void EventsBetween(double from, double to, bool inclusive, bool loop,
                     std::vector<std::pair<double, const SkeletonEventKey*>>& out) const;
};

}  // namespace eng
