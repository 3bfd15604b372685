/*
 * Derives what callers see of an entry, its name, position and completion, from its track time and
 * its clip, which may be null.
 */
#include "platform/anim/TrackEntry.h"

#include <algorithm>

#include "platform/anim/SkeletonClip.h"

namespace eng {

const std::string& TrackEntry::animationName() const {
  // Static because the function returns a reference, which must outlive the call.
  static const std::string kNone = "<empty>";
  return animation_ ? animation_->name : kNone;
}

float TrackEntry::AnimationTime() const {
  float duration = animation_ ? animation_->duration : 0.0f;
  if (duration <= 0) return 0;
  // With a duration of 2, a track time of 5 gives 1, and exactly 2 wraps to 0.
  if (loop) return static_cast<float>(std::fmod(std::max(0.0, trackTime), double(duration)));
  return static_cast<float>(std::clamp(trackTime, 0.0, double(duration)));
}

bool TrackEntry::IsComplete() const {
  float duration = animation_ ? animation_->duration : 0.0f;
  // Without an animation the duration is 0, so the entry is complete from track time 0.
  return trackTime >= duration;
}

}  // namespace eng
