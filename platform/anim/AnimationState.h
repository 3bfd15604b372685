#pragma once
// Tracks of skeleton animations: set (always restarting) and queue (after the previous
// entry or a delay), cross-fades between entries, higher tracks shown over lower ones,
// and the callbacks of each entry and of the whole state.
//
// Timing: `delay` of a queued entry counts in the previous entry's track time from its
// start; a delay of zero or less is counted from the previous entry's end (its next
// loop end when it loops), less the cross-fade, so the fade is done when the previous
// ends. An entry started late in a frame keeps the overshoot, so nothing drifts.
// Events and completions found while updating are queued and delivered by
// DeliverEvents (Apply does it unless told not to); callbacks may set and queue
// animations.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/anim/AnimSignal.h"
#include "platform/anim/TrackEntry.h"

namespace eng {

class Skeleton;
class SkeletonClip;
class SkeletonData;
struct SkeletonEventKey;

class AnimationStateData {
 public:
  explicit AnimationStateData(std::shared_ptr<const SkeletonData> data);
  const SkeletonData& skeletonData() const { return *data_; }

  float defaultMix = 0;
  void SetMix(std::string_view from, std::string_view to, float duration);
  float GetMix(const SkeletonClip* from, const SkeletonClip* to) const;

 private:
  std::shared_ptr<const SkeletonData> data_;
  std::unordered_map<std::string, float> mixes_;
};

class AnimationState {
 public:
  explicit AnimationState(std::shared_ptr<const SkeletonData> data);
  ~AnimationState();
  AnimationState(const AnimationState&) = delete;
  AnimationState& operator=(const AnimationState&) = delete;

  AnimationStateData& data() { return data_; }
  float timeScale = 1;

  // Null (logged) for an unknown animation.
  std::shared_ptr<TrackEntry> SetAnimation(int track, std::string_view name, bool loop);
  std::shared_ptr<TrackEntry> SetAnimation(int track, const SkeletonClip* animation, bool loop);
  std::shared_ptr<TrackEntry> AddAnimation(int track, std::string_view name, bool loop,
                                           float delay);
  std::shared_ptr<TrackEntry> AddAnimation(int track, const SkeletonClip* animation, bool loop,
                                           float delay);
  // Fades the track out to the pose below it (or the setup pose on track 0).
  std::shared_ptr<TrackEntry> SetEmptyAnimation(int track, float mixDuration);
  std::shared_ptr<TrackEntry> AddEmptyAnimation(int track, float mixDuration, float delay);
  void ClearTrack(int track);
  void ClearTracks();

  std::shared_ptr<TrackEntry> GetCurrent(int track) const;
  int trackCount() const { return static_cast<int>(tracks_.size()); }

  void Update(float delta);
  void Apply(Skeleton& skeleton, bool deliver = true);
  void DeliverEvents();

  AnimSignal<TrackEntry&> Start, Interrupt, End, Dispose, Complete;
  AnimSignal<TrackEntry&, const SkeletonEvent&> Event;

 private:
  enum class Kind { Start, Interrupt, End, Dispose, Complete, Event };
  struct Queued {
    Kind kind;
    std::shared_ptr<TrackEntry> entry;
    SkeletonEvent event;
  };

  const SkeletonClip* Find(std::string_view name) const;
  std::shared_ptr<TrackEntry> NewEntry(int track, const SkeletonClip* animation, bool loop,
                                       const TrackEntry* last);
  std::shared_ptr<TrackEntry>& Track(int track);
  void SetCurrent(int track, std::shared_ptr<TrackEntry> entry, bool interrupt);
  void DisposeNext(TrackEntry& entry);
  void EndChain(const std::shared_ptr<TrackEntry>& entry);
  void Queue(Kind kind, const std::shared_ptr<TrackEntry>& entry);
  void QueueTiming(const std::shared_ptr<TrackEntry>& entry, bool events);
  void UpdateMixingFrom(TrackEntry& to, float delta);
  void StartNext(int track, float delta);
  void MaybeDeliver();

  // Pose blending; see AnimationState.cpp.
  void ApplyEntry(TrackEntry& entry, float weight);
  void AddChannel(int channel, float value, float weight, bool angle);
  void CommitTrack(bool bottom);
  float Base(int channel) const;
  float Setup(int channel) const;

  AnimationStateData data_;
  std::vector<std::shared_ptr<TrackEntry>> tracks_;
  std::vector<Queued> queue_;
  bool delivering_ = false;
  int updating_ = 0;

  // Channels: 5 per bone (x, y, rotation, scaleX, scaleY) then 4 per slot (r, g, b, a).
  int boneChannels_ = 0;
  std::vector<float> value_, trackSum_;
  std::vector<char> keyed_, inTrack_;
  std::vector<int> keyedList_, trackList_;
  struct Candidate {
    const std::string* name = nullptr;
    float weight = -1;
  };
  std::vector<Candidate> attach_;
  std::vector<int> attachList_;
  std::vector<const std::string*> attachResult_;
  std::vector<char> attachSet_;
  std::vector<int> attachSetList_;
  std::vector<std::pair<double, const SkeletonEventKey*>> hits_;
  std::vector<double> completes_;
};

}  // namespace eng
