#pragma once
// Plain clip playback on an object (no state machine): play a clip by name, stop,
// rewind, set a clip's time, wrap modes. The clips' curves are written as they are
// (no blending) and their events call methods by name, as with the Animator.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimationClip.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/anim/PropertyBinder.h"
#include "platform/core/Component.h"

namespace eng {

// One clip of an Animation and where it is.
struct AnimationClipState {
  std::string name;
  std::shared_ptr<const AnimationClip> clip;
  double time = 0;  // seconds, not wrapped; set it to start a clip part way
  float speed = 1;
  WrapMode wrapMode = WrapMode::Default;
  bool enabled = false;  // playing
  float length() const { return clip ? clip->length : 0.0f; }
  float normalizedTime() const { return clip && clip->length > 0 ? float(time / clip->length) : 0; }
  void SetNormalizedTime(float t) { time = static_cast<double>(t) * length(); }

 private:
  friend class Animation;
  std::vector<int> props;
  bool fresh = true;  // an event at `time` itself is still to fire
};

class Animation : public Component, public AnimationTickable {
 public:
  // Editor fields: the clip played first and every clip the object knows by name.
  std::string clip;
  std::vector<std::string> clips;
  bool playAutomatically = true;
  WrapMode wrapMode = WrapMode::Default;
  bool unscaledTime = false;

  ~Animation() override;
  void Fields(FieldVisitor& v) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  // Plays from where the clip's time stands (0 unless set or paused part way) and stops
  // the others; false (logged) when there is no such clip. No name: the default clip.
  bool Play(std::string_view name = {});
  // Stops every clip, or one, and rewinds it; the pose stays as it was.
  void Stop();
  void Stop(std::string_view name);
  void Rewind();
  void Rewind(std::string_view name);
  bool IsPlaying(std::string_view name) const;
  bool isPlaying() const;
  // Poses the object at the playing clips' present times.
  void Sample();

  AnimationClipState* State(std::string_view name);
  AnimationClipState* operator[](std::string_view name) { return State(name); }
  void AddClip(std::shared_ptr<const AnimationClip> clip, const std::string& name);
  int GetClipCount() const { return static_cast<int>(states_.size()); }

  void AnimationTick(float scaledDelta, float unscaledDelta) override;
  // Advances by `deltaTime` seconds now (the animation phase calls it).
  void Step(float deltaTime);

 private:
  void EnsureLoaded();
  void AddByName(const std::string& name);
  void SampleState(AnimationClipState& s, float localTime);

  std::vector<AnimationClipState> states_;
  PropertyBinder binder_;
  bool loaded_ = false;
};

}  // namespace eng
