#pragma once
// One animation playing (or queued) on a track of an AnimationState, with its callbacks.
// Entries are shared: an entry kept past its end stays valid but does nothing more.
#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include "platform/anim/AnimSignal.h"

namespace eng {

class SkeletonClip;

// An event of a skeleton animation as the callbacks see it.
struct SkeletonEvent {
  std::string name;
  int intValue = 0;
  float floatValue = 0;
  std::string stringValue;
  float time = 0;  // in the animation
};

class TrackEntry {
 public:
  int trackIndex() const { return track_; }
  const SkeletonClip* animation() const { return animation_; }
  const std::string& animationName() const;

  bool loop = false;
  // Queued: seconds of the previous entry's track time after which this one starts.
  // Current: seconds still to wait before it advances.
  float delay = 0;
  double trackTime = 0;  // seconds since it started, at its own time scale
  double trackEnd = std::numeric_limits<double>::infinity();  // the track clears after it
  float timeScale = 1;
  float alpha = 1;        // how much it shows over the tracks below
  float mixDuration = 0;  // seconds of cross-fade from the previous entry
  float mixTime = 0;
  // Events of an entry being faded out still fire while the fade is below this share.
  float eventThreshold = 1;
  // Its events also call methods of that name on the figure's object (set on the
  // entries an Animator drives).
  bool sendEventsToMethods = false;

  // Time within the animation (wrapped when looping, held at the end otherwise).
  float AnimationTime() const;
  // At least one full pass played.
  bool IsComplete() const;
  std::shared_ptr<TrackEntry> next() const { return next_; }
  std::shared_ptr<TrackEntry> mixingFrom() const { return mixingFrom_; }

  AnimSignal<TrackEntry&> Start, Interrupt, End, Dispose, Complete;
  AnimSignal<TrackEntry&, const SkeletonEvent&> Event;

 private:
  friend class AnimationState;

  int track_ = 0;
  const SkeletonClip* animation_ = nullptr;
  std::shared_ptr<TrackEntry> next_;
  std::shared_ptr<TrackEntry> mixingFrom_;
  // Where the last update left the entry; NaN until its first update, which then
  // starts from wherever trackTime was set.
  double lastTime_ = std::numeric_limits<double>::quiet_NaN();
  bool inclusive_ = true;
  bool applied_ = false;
  bool ended_ = false;
};

}  // namespace eng
