#pragma once
// The animation state machine of an object: runs a controller (layers of states with
// clips, parameters, transitions), blends the clips' curves onto the object and its
// children, and calls the clips' events by name on the object's components.
//
// Timing: the machine advances in the animation phase by the frame's scaled time (or
// unscaled). Play and the cross-fades take effect at once for the state queries and
// move time from the next animation phase on. During a cross-fade the current state is
// still the one being left and the next state the one being entered, as usual engines
// report it. A clip event fires once per pass of its time, in the frame that passes it;
// a state entered at a time fires the events from that time on, not those before it.
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "platform/anim/AnimationSystem.h"
#include "platform/anim/PropertyBinder.h"
#include "platform/core/Component.h"

namespace eng {

class AnimatorController;
struct AnimatorStateData;
struct AnimatorTransition;
struct ClipEvent;

struct AnimatorStateInfo {
  int shortNameHash = 0;
  int fullPathHash = 0;
  int tagHash = 0;
  // Passes so far: 2.25 is a quarter into the third loop; past 1 for a finished clip.
  float normalizedTime = 0;
  float length = 0;  // seconds
  float speed = 1;
  float speedMultiplier = 1;
  bool loop = false;
  bool valid = false;  // false when there is no such layer or no state

  bool IsName(std::string_view name) const;  // short name or "Layer.State"
  bool IsTag(std::string_view tag) const;
};

enum class AnimatorUpdateMode { Normal = 0, AnimatePhysics = 1, UnscaledTime = 2 };

class Animator : public Component, public AnimationTickable {
 public:
  static constexpr float kNoTime = -std::numeric_limits<float>::infinity();

  // Editor fields.
  std::string controller;  // a name under assets/anim/controllers
  float speed = 1;
  // AnimatePhysics runs as Normal: the game's figures need no physics-rate animation.
  AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;
  // Off: switching the object off and on again starts the default states afresh.
  bool keepAnimatorStateOnDisable = false;
  // States naming a skeletal animation play it on the object's SkeletonAnimation, layer
  // i on track skeletonTrack + i (the layer's weight is the track's alpha), so that
  // another owner can keep the tracks below for itself.
  int skeletonTrack = 0;

  Animator();
  ~Animator() override;
  void Fields(FieldVisitor& v) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  void SetController(std::shared_ptr<const AnimatorController> c);
  const AnimatorController* runtimeAnimatorController();
  bool isInitialized() const { return initialized_; }

  // `normalizedTime` kNoTime: from the start, unless the state is already playing.
  void Play(std::string_view state, int layer = -1, float normalizedTime = kNoTime);
  void PlayInFixedTime(std::string_view state, int layer = -1, float fixedTime = kNoTime);
  // The transition lasts `normalizedTransitionDuration` of the current (source)
  // state's length; the time offset is a share of the destination's length.
  void CrossFade(std::string_view state, float normalizedTransitionDuration, int layer = -1,
                 float normalizedTimeOffset = kNoTime, float normalizedTransitionTime = 0);
  // The same in seconds.
  void CrossFadeInFixedTime(std::string_view state, float fixedTransitionDuration, int layer = -1,
                            float fixedTimeOffset = kNoTime, float normalizedTransitionTime = 0);

  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name);
  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name);
  void SetInteger(std::string_view name, int value);
  int GetInteger(std::string_view name);
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  bool HasParameter(std::string_view name);

  AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer);
  AnimatorStateInfo GetNextAnimatorStateInfo(int layer);
  bool IsInTransition(int layer);
  bool HasState(int layer, std::string_view state);

  int layerCount();
  std::string GetLayerName(int layer);
  int GetLayerIndex(std::string_view name);
  float GetLayerWeight(int layer);
  void SetLayerWeight(int layer, float weight);

  // Binds the clips' properties afresh (taking present values as the defaults) and
  // starts the default states with the parameters at their defaults.
  void Rebind();
  // Advances by `deltaTime` seconds now (the animation phase calls it).
  void Update(float deltaTime);
  void AnimationTick(float scaledDelta, float unscaledDelta) override;

  static int StringToHash(std::string_view name);

 private:
  struct Playing {
    int state = -1;
    double time = 0;    // seconds into the state, not wrapped
    bool fresh = true;  // events at `time` itself still to fire
  };
  struct Layer {
    Playing current;
    Playing next;  // state >= 0 while a cross-fade runs
    float duration = 0;
    float elapsed = 0;
    float weight = 1;
    int generation = 0;  // raised by every change of state from outside the frame step
  };
  struct PendingEvent {
    const ClipEvent* event;
    int layer;
    int generation;
  };

  bool EnsureReady();
  // Hands the layer's state (the one being faded into, if any) to the skeleton's track.
  void DriveSkeleton(int layer, float mix, double time);
  void SkeletonWeights();
  void ResetStates();
  void Bind();
  int ResolveLayer(std::string_view state, int layer, int& stateIndex);
  const AnimatorStateData& StateData(int layer, int state) const;
  float StateSpeed(const AnimatorStateData& s) const;
  float TransitionWeight(const Layer& l) const;
  void Jump(int layer, int state, double time);
  void BeginCrossFade(int layer, int state, float seconds, double startTime, float progress);
  void Advance(int layer, Playing& p, float dt, bool events);
  bool Passes(const AnimatorTransition& t, const AnimatorStateData& s, double from,
              double to) const;
  void TakeTransitions(int layer, double from, double to);
  void Sample();
  void SampleState(int layer, const Playing& p, float weight);
  void DispatchEvents();
  AnimatorStateInfo Info(int layer, const Playing& p) const;
  int Parameter(std::string_view name, int type);

  std::shared_ptr<const AnimatorController> data_;
  std::vector<int> drivenState_;  // per layer: the state the skeleton's track plays
  bool initialized_ = false;
  bool loadTried_ = false;
  bool wasDisabled_ = false;
  std::vector<Layer> layers_;
  std::vector<float> floats_;
  std::vector<int> ints_;
  std::vector<bool> bools_;  // bools and triggers
  PropertyBinder binder_;
  // stateProps_[layer][state][curve] -> bound property, or -1
  std::vector<std::vector<std::vector<int>>> stateProps_;
  std::vector<float> values_, acc_, accWeight_;
  std::vector<int> touched_;
  std::vector<char> isTouched_;
  std::vector<PendingEvent> pending_;
  std::vector<const ClipEvent*> scratch_;
  std::unordered_set<std::string> warned_;
  int generations_ = 0;
};

}  // namespace eng
