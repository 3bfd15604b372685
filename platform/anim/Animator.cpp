/*
 * Runs a layered state machine over clips. An update advances the playing states of each layer,
 * takes transitions, blends the clips' curves into the bound properties, refreshes skeleton track
 * weights and last sends the clip events gathered on the way. Parameters, layers and bindings are
 * sized from the controller in data_, so calls that need them pass through EnsureReady first,
 * which loads and builds them on first use. Play and the cross-fades end in Jump or
 * BeginCrossFade, which give the layer a new generation, so that events of the state left behind
 * are dropped, and hand the state to DriveSkeleton.
 */
#include "platform/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "platform/anim/AnimLibrary.h"
#include "platform/anim/AnimationClip.h"
#include "platform/anim/AnimationState.h"
#include "platform/anim/AnimatorController.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/TrackEntry.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/TypeRegistry.h"

namespace eng {

REGISTER_COMPONENT(Animator);

namespace {

constexpr int kAnyType = -1;

bool IsFlag(AnimatorParameterType t) {
  return t == AnimatorParameterType::Bool || t == AnimatorParameterType::Trigger;
}

}  // namespace

bool AnimatorStateInfo::IsName(std::string_view name) const {
  if (!valid) return false;
  // The name is hashed once and may match either the state's short name or its full path.
  int h = AnimatorController::StringToHash(name);
  return h == shortNameHash || h == fullPathHash;
}

bool AnimatorStateInfo::IsTag(std::string_view tag) const {
  return valid && AnimatorController::StringToHash(tag) == tagHash;
}

int Animator::StringToHash(std::string_view name) { return AnimatorController::StringToHash(name); }

Animator::Animator() = default;

Animator::~Animator() {
  if (AnimationSystem* s = AnimationSystem::Find()) s->Remove(*this);
}

void Animator::Fields(FieldVisitor& v) {
  v("controller", controller);
  v("speed", speed);
  v("updateMode", updateMode);
  v("keepAnimatorStateOnDisable", keepAnimatorStateOnDisable);
  v("skeletonTrack", skeletonTrack);
}

void Animator::Awake() { EnsureReady(); }

void Animator::OnEnable() {
  // The reset falls on a re-enable, since wasDisabled_ is raised in OnDisable. It puts parameters,
  // layers and weights back to the controller's defaults but leaves the property bindings as they
  // are.
  if (wasDisabled_ && !keepAnimatorStateOnDisable && initialized_) ResetStates();
  wasDisabled_ = false;
  AnimationSystem::Get().Add(*this, *this, AnimationPass::StateMachines);
}

void Animator::OnDisable() {
  wasDisabled_ = true;
  if (AnimationSystem* s = AnimationSystem::Find()) s->Remove(*this);
}

void Animator::SetController(std::shared_ptr<const AnimatorController> c) {
  data_ = std::move(c);
  // Marks the load as done, so the path in `controller` can't replace what was given here. Passing
  // null therefore leaves the animator without a state machine, and EnsureReady then returns
  // false.
  loadTried_ = true;
  initialized_ = false;
  EnsureReady();
}

const AnimatorController* Animator::runtimeAnimatorController() {
  EnsureReady();
  return data_.get();
}

bool Animator::EnsureReady() {
  if (initialized_) return true;
  // The load is tried once and a failure is remembered, so a bad path isn't loaded again on each
  // call. While the path is empty or no engine exists the try isn't used up.
  if (!data_ && !loadTried_ && !controller.empty() && Engine::Exists()) {
    loadTried_ = true;
    data_ = AnimLibrary::Get().Controller(controller);
  }
  if (!data_) return false;
  // Set before the two calls below, so anything they reach that comes back to EnsureReady returns
  // at once and doesn't start the setup again.
  initialized_ = true;
  ResetStates();
  Bind();
  return true;
}

void Animator::ResetStates() {
  const AnimatorController& c = *data_;
  size_t n = c.parameters.size();
  // Each parameter has a slot in all three arrays, whatever its type, so one index serves
  // everywhere: parameter 2 is floats_[2], ints_[2] and bools_[2]. Triggers live in bools_.
  floats_.assign(n, 0);
  ints_.assign(n, 0);
  bools_.assign(n, false);
  for (size_t i = 0; i < n; ++i) {
    floats_[i] = c.parameters[i].defaultFloat;
    ints_[i] = c.parameters[i].defaultInt;
    bools_[i] = c.parameters[i].defaultBool;
  }
  layers_.assign(c.layers.size(), Layer{});
  for (size_t i = 0; i < c.layers.size(); ++i) {
    layers_[i].current = {c.layers[i].defaultState, 0, true};
    layers_[i].weight = c.layers[i].defaultWeight;
    // The counter is shared by the layers and isn't restarted here, so an event tagged before the
    // reset can't match afterwards, even one DispatchEvents has already taken out of pending_.
    layers_[i].generation = ++generations_;
  }
  pending_.clear();
  // With -1 no state counts as driven, so DriveSkeleton doesn't skip the default states as
  // unchanged. Both layers_ and this array must be filled first, because it reads the one and
  // returns early for layers beyond the other.
  drivenState_.assign(c.layers.size(), -1);
  for (size_t i = 0; i < c.layers.size(); ++i) DriveSkeleton(static_cast<int>(i), 0, 0);
}

void Animator::Bind() {
  binder_.Clear();
  const AnimatorController& c = *data_;
  // Indexed by layer, state and curve, in the same order as the clip's curves; SampleState relies
  // on that to pair them. A state without a clip keeps an empty list.
  stateProps_.assign(c.layers.size(), {});
  for (size_t l = 0; l < c.layers.size(); ++l) {
    auto& states = c.layers[l].states;
    stateProps_[l].resize(states.size());
    for (size_t s = 0; s < states.size(); ++s) {
      if (!states[s].clip) continue;
      for (const ClipCurve& curve : states[s].clip->curves) {
        stateProps_[l][s].push_back(binder_.Bind(gameObject(), curve));
      }
    }
  }
  size_t n = binder_.size();
  values_.assign(n, 0);
  acc_.assign(n, 0);
  accWeight_.assign(n, 0);
  isTouched_.assign(n, 0);
}

void Animator::Rebind() {
  if (!EnsureReady()) return;
  ResetStates();
  Bind();
}

const AnimatorStateData& Animator::StateData(int layer, int state) const {
  return data_->layers[layer].states[state];
}

// Turns a state name and a layer into indices. A negative layer searches the layers in order and
// takes the first that has the state. On failure it logs and returns -1; the missing state machine
// is logged once, a wrong layer or state on each call.
int Animator::ResolveLayer(std::string_view state, int layer, int& stateIndex) {
  stateIndex = -1;
  if (!EnsureReady()) {
    if (warned_.insert("#controller").second) {
      Log::Warning("Animator on '", gameObject().name(), "' has no state machine ('", controller,
                   "')");
    }
    return -1;
  }
  const auto& layers = data_->layers;
  if (layer >= static_cast<int>(layers.size())) {
    Log::Warning("Animator on '", gameObject().name(), "': no layer ", layer);
    return -1;
  }
  if (layer >= 0) {
    stateIndex = layers[layer].FindState(state);
  } else {
    for (size_t l = 0; l < layers.size() && stateIndex < 0; ++l) {
      stateIndex = layers[l].FindState(state);
      layer = static_cast<int>(l);
    }
  }
  if (stateIndex < 0) {
    Log::Warning("Animator on '", gameObject().name(), "': no state '", state, "'",
                 layer >= 0 && layer < static_cast<int>(layers.size())
                     ? " in layer '" + layers[layer].name + "'"
                     : std::string());
    return -1;
  }
  return layer;
}

// The factors multiply: animator speed 2, state speed 0.5 and a parameter of 1.5 give 1.5. A
// negative product makes Advance run the state's time backwards.
float Animator::StateSpeed(const AnimatorStateData& s) const {
  float v = speed * s.speed;
  if (s.speedParameter >= 0) v *= floats_[s.speedParameter];
  return v;
}

// The share of the next state, from 0 to 1; the current state gets the rest. At 0.1 s of a 0.4 s
// fade it is 0.25.
float Animator::TransitionWeight(const Layer& l) const {
  if (l.next.state < 0) return 0;
  return l.duration > 0 ? std::clamp(l.elapsed / l.duration, 0.0f, 1.0f) : 1.0f;
}

// Switches at once and drops any fade under way. `time` is in seconds of the state, not
// normalized.
void Animator::Jump(int layer, int state, double time) {
  Layer& l = layers_[layer];
  l.current = {state, time, true};
  l.next = {};
  l.duration = l.elapsed = 0;
  l.generation = ++generations_;
  DriveSkeleton(layer, 0, time);
}

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
  int s;
  layer = ResolveLayer(state, layer, s);
  if (layer < 0) return;
  Layer& l = layers_[layer];
  float length = StateData(layer, s).length;
  // Negative infinity asks to keep the state's time if the layer is already in it or fading to it.
  // If the layer is fading away from the state, neither test below holds and it starts again from
  // 0.
  if (std::isinf(normalizedTime) && normalizedTime < 0) {
    if (l.next.state < 0 && l.current.state == s) return;
    if (l.next.state == s) {
      // Already fading into it: finish the fade where it has got to.
      Playing keep = l.next;
      l.current = keep;
      l.next = {};
      l.generation = ++generations_;
      return;
    }
    normalizedTime = 0;
  }
  Jump(layer, s, static_cast<double>(normalizedTime) * length);
}

void Animator::PlayInFixedTime(std::string_view state, int layer, float fixedTime) {
  int s;
  int resolved = ResolveLayer(state, layer, s);
  if (resolved < 0) return;
  float length = StateData(resolved, s).length;
  bool keep = std::isinf(fixedTime) && fixedTime < 0;
  // Play multiplies by the length again, so 0.5 s into a 2 s state travels as 0.25. The resolved
  // layer is passed on, so the second lookup finds the same state.
  Play(state, resolved, keep ? kNoTime : fixedTime / length);
}

void Animator::BeginCrossFade(int layer, int state, float seconds, double startTime,
                              float progress) {
  // Of an interrupted fade one state is kept as the source: 0.3 s into a 0.4 s fade the weight is
  // 0.75, so the state being entered becomes current; at 0.1 s it is 0.25 and the old one stays.
  Layer& l = layers_[layer];
  if (seconds <= 0) {
    Jump(layer, state, startTime);
    return;
  }
  // A fade that interrupts a fade leaves from whichever state showed more.
  if (l.next.state >= 0 && TransitionWeight(l) >= 0.5f) l.current = l.next;
  l.next = {state, startTime, true};
  l.duration = seconds;
  // A fade may start part way: progress 0.25 of 0.4 s begins at 0.1 s, and the skeleton is given
  // the remaining 0.3 s as its mix so both finish together.
  l.elapsed = std::clamp(progress, 0.0f, 1.0f) * seconds;
  l.generation = ++generations_;
  DriveSkeleton(layer, seconds - l.elapsed, startTime);
}

void Animator::CrossFade(std::string_view state, float normalizedTransitionDuration, int layer,
                         float normalizedTimeOffset, float normalizedTransitionTime) {
  int s;
  layer = ResolveLayer(state, layer, s);
  if (layer < 0) return;
  Layer& l = layers_[layer];
  bool keep = std::isinf(normalizedTimeOffset) && normalizedTimeOffset < 0;
  // The state the layer is heading for counts, not the one it is leaving, so repeating the same
  // request during a fade doesn't restart it.
  int heading = l.next.state >= 0 ? l.next.state : l.current.state;
  if (keep && heading == s) return;
  // The duration is a share of the current state's length and the offset a share of the
  // destination's. From a 2 s state to a 1 s state, 0.25 and 0.5 mean a 0.5 s fade starting 0.5 s
  // in.
  float sourceLength = StateData(layer, l.current.state).length;
  float destLength = StateData(layer, s).length;
  BeginCrossFade(layer, s, normalizedTransitionDuration * sourceLength,
                 keep ? 0.0 : static_cast<double>(normalizedTimeOffset) * destLength,
                 normalizedTransitionTime);
}

void Animator::CrossFadeInFixedTime(std::string_view state, float fixedTransitionDuration,
                                    int layer, float fixedTimeOffset,
                                    float normalizedTransitionTime) {
  int s;
  layer = ResolveLayer(state, layer, s);
  if (layer < 0) return;
  Layer& l = layers_[layer];
  bool keep = std::isinf(fixedTimeOffset) && fixedTimeOffset < 0;
  int heading = l.next.state >= 0 ? l.next.state : l.current.state;
  if (keep && heading == s) return;
  // Duration and offset are already seconds here; the progress is still a share of the fade.
  BeginCrossFade(layer, s, fixedTransitionDuration, keep ? 0.0 : fixedTimeOffset,
                 normalizedTransitionTime);
}

// Gives the parameter's index, or -1 when it is unknown or of another type, on which setters do
// nothing and getters return false or 0. A request for a Bool also accepts a trigger, but not the
// other way round. Each problem is logged once per name, with "#type" keeping the two kinds apart.
int Animator::Parameter(std::string_view name, int type) {
  if (!EnsureReady()) return -1;
  int p = data_->FindParameter(name);
  if (p < 0) {
    if (warned_.insert(std::string(name)).second) {
      Log::Warning("Animator on '", gameObject().name(), "': no parameter '", name, "'");
    }
    return -1;
  }
  auto actual = data_->parameters[p].type;
  bool fits = type == kAnyType || static_cast<int>(actual) == type ||
              (type == static_cast<int>(AnimatorParameterType::Bool) && IsFlag(actual));
  if (!fits) {
    if (warned_.insert(std::string(name) + "#type").second) {
      Log::Warning("Animator on '", gameObject().name(), "': parameter '", name,
                   "' is of another type");
    }
    return -1;
  }
  return p;
}

void Animator::SetBool(std::string_view name, bool value) {
  int p = Parameter(name, static_cast<int>(AnimatorParameterType::Bool));
  if (p >= 0) bools_[p] = value;
}
bool Animator::GetBool(std::string_view name) {
  int p = Parameter(name, static_cast<int>(AnimatorParameterType::Bool));
  return p >= 0 && bools_[p];
}
void Animator::SetFloat(std::string_view name, float value) {
  int p = Parameter(name, static_cast<int>(AnimatorParameterType::Float));
  if (p >= 0) floats_[p] = value;
}
float Animator::GetFloat(std::string_view name) {
  int p = Parameter(name, static_cast<int>(AnimatorParameterType::Float));
  return p >= 0 ? floats_[p] : 0.0f;
}
void Animator::SetInteger(std::string_view name, int value) {
  int p = Parameter(name, static_cast<int>(AnimatorParameterType::Int));
  if (p >= 0) ints_[p] = value;
}
int Animator::GetInteger(std::string_view name) {
  int p = Parameter(name, static_cast<int>(AnimatorParameterType::Int));
  return p >= 0 ? ints_[p] : 0;
}
// The trigger stays set until a transition that tests it is taken, or until it is reset; time
// alone doesn't clear it.
void Animator::SetTrigger(std::string_view name) {
  int p = Parameter(name, static_cast<int>(AnimatorParameterType::Trigger));
  if (p >= 0) bools_[p] = true;
}
void Animator::ResetTrigger(std::string_view name) {
  int p = Parameter(name, static_cast<int>(AnimatorParameterType::Trigger));
  if (p >= 0) bools_[p] = false;
}
bool Animator::HasParameter(std::string_view name) {
  return EnsureReady() && data_->FindParameter(name) >= 0;
}

AnimatorStateInfo Animator::Info(int layer, const Playing& p) const {
  AnimatorStateInfo info;
  if (p.state < 0) return info;
  const AnimatorStateData& s = StateData(layer, p.state);
  info.valid = true;
  info.shortNameHash = s.shortNameHash;
  info.fullPathHash = s.fullPathHash;
  info.tagHash = s.tagHash;
  info.length = s.length;
  info.loop = s.loop;
  info.speed = s.speed;
  info.speedMultiplier = s.speedParameter >= 0 ? floats_[s.speedParameter] : 1.0f;
  // Not wrapped: 5 s into a 2 s state gives 2.5, where the whole part counts finished loops.
  info.normalizedTime = static_cast<float>(p.time / s.length);
  return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) {
  if (!EnsureReady() || layer < 0 || layer >= static_cast<int>(layers_.size())) return {};
  return Info(layer, layers_[layer].current);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) {
  if (!EnsureReady() || layer < 0 || layer >= static_cast<int>(layers_.size())) return {};
  return Info(layer, layers_[layer].next);
}

bool Animator::IsInTransition(int layer) {
  if (!EnsureReady() || layer < 0 || layer >= static_cast<int>(layers_.size())) return false;
  return layers_[layer].next.state >= 0;
}

bool Animator::HasState(int layer, std::string_view state) {
  if (!EnsureReady() || layer < 0 || layer >= static_cast<int>(layers_.size())) return false;
  return data_->layers[layer].FindState(state) >= 0;
}

int Animator::layerCount() { return EnsureReady() ? static_cast<int>(layers_.size()) : 0; }

std::string Animator::GetLayerName(int layer) {
  if (!EnsureReady() || layer < 0 || layer >= static_cast<int>(layers_.size())) return {};
  return data_->layers[layer].name;
}

int Animator::GetLayerIndex(std::string_view name) {
  return EnsureReady() ? data_->FindLayer(name) : -1;
}

float Animator::GetLayerWeight(int layer) {
  if (!EnsureReady() || layer < 0 || layer >= static_cast<int>(layers_.size())) return 0;
  return layers_[layer].weight;
}

void Animator::SetLayerWeight(int layer, float weight) {
  if (!EnsureReady() || layer < 0 || layer >= static_cast<int>(layers_.size())) return;
  // Layer 0 stores its weight too, but blending, events and the skeleton's alpha treat that layer
  // as full.
  layers_[layer].weight = std::clamp(weight, 0.0f, 1.0f);
}

void Animator::AnimationTick(float scaledDelta, float unscaledDelta) {
  Update(updateMode == AnimatorUpdateMode::UnscaledTime ? unscaledDelta : scaledDelta);
}

void Animator::Advance(int layer, Playing& p, float dt, bool events) {
  const AnimatorStateData& s = StateData(layer, p.state);
  double from = p.time;
  p.time += static_cast<double>(dt) * StateSpeed(s);
  bool fresh = p.fresh;
  // Cleared even when no events are gathered, so a layer whose weight rises later doesn't count as
  // just started.
  p.fresh = false;
  if (!events || !s.clip || s.clip->events.empty()) return;
  // Clip time runs at the clip's own length when the state names another length.
  double k = s.clip->length / s.length;
  // A 2 s clip in a 1 s state gives k = 2, so a step from 0.25 to 0.5 covers clip time 0.5 to 1.
  // The smaller end goes first because time may run backwards.
  double a = std::min(from, p.time) * k, b = std::max(from, p.time) * k;
  scratch_.clear();
  s.clip->EventsBetween(a, b, fresh, s.loop ? WrapMode::Loop : WrapMode::Once, scratch_);
  for (const ClipEvent* e : scratch_) pending_.push_back({e, layer, layers_[layer].generation});
}

bool Animator::Passes(const AnimatorTransition& t, const AnimatorStateData& s, double from,
                      double to) const {
  // All conditions must hold, so a transition without conditions passes here and depends on its
  // exit time alone, if it has one.
  for (const AnimatorCondition& c : t.conditions) {
    float f = floats_[c.parameter];
    int i = ints_[c.parameter];
    bool b = bools_[c.parameter];
    bool isFloat = data_->parameters[c.parameter].type == AnimatorParameterType::Float;
    float v = isFloat ? f : static_cast<float>(i);
    bool ok = true;
    switch (c.mode) {
      case ConditionMode::If:
        ok = b;
        break;
      case ConditionMode::IfNot:
        ok = !b;
        break;
      case ConditionMode::Greater:
        ok = v > c.threshold;
        break;
      case ConditionMode::Less:
        ok = v < c.threshold;
        break;
      case ConditionMode::Equals:
        ok = i == static_cast<int>(c.threshold);
        break;
      case ConditionMode::NotEqual:
        ok = i != static_cast<int>(c.threshold);
        break;
    }
    if (!ok) return false;
  }
  if (!t.hasExitTime) return true;
  // With exit time 0.75, a step from 0.7 to 0.8 gives floor(0.05) = 0 over floor(-0.05) = -1 and
  // passes; the next step, 0.8 to 0.9, gives 0 and 0 and doesn't. Conditions that turn true after
  // that moment wait for 1.75. States that don't loop, and exit times of 1 or more, pass on any
  // update from that time on.
  double n0 = from / s.length, n1 = to / s.length;
  if (s.loop && t.exitTime < 1) {
    // Once per loop, when the loop passes the exit time.
    return std::floor(n1 - t.exitTime) > std::floor(n0 - t.exitTime);
  }
  return n1 >= t.exitTime;
}

void Animator::TakeTransitions(int layer, double from, double to) {
  Layer& l = layers_[layer];
  const AnimatorLayerData& ld = data_->layers[layer];
  const AnimatorStateData& s = ld.states[l.current.state];
  const AnimatorTransition* chosen = nullptr;
  // Any-state transitions come before the state's own, and the first that passes in list order
  // wins. Their exit times are measured on the current state as well.
  for (const AnimatorTransition& t : ld.anyStateTransitions) {
    if (!t.canTransitionToSelf && t.destination == l.current.state) continue;
    if (Passes(t, s, from, to)) {
      chosen = &t;
      break;
    }
  }
  for (size_t i = 0; !chosen && i < s.transitions.size(); ++i) {
    if (Passes(s.transitions[i], s, from, to)) chosen = &s.transitions[i];
  }
  if (!chosen) return;
  // Just the triggers tested by the chosen transition are used up; others stay set for later
  // updates.
  for (const AnimatorCondition& c : chosen->conditions) {
    if (data_->parameters[c.parameter].type == AnimatorParameterType::Trigger) {
      bools_[c.parameter] = false;
    }
  }
  float seconds = chosen->fixedDuration ? chosen->duration : chosen->duration * s.length;
  const AnimatorStateData& dest = ld.states[chosen->destination];
  int generation = l.generation;
  BeginCrossFade(layer, chosen->destination, seconds,
                 static_cast<double>(chosen->offset) * dest.length, 0);
  // A transition of the machine itself keeps the events already passed this frame.
  layers_[layer].generation = generation;
}

void Animator::Update(float deltaTime) {
  // Written this way round so that NaN is refused along with negative times. Zero goes through and
  // still samples and dispatches.
  if (!EnsureReady() || !(deltaTime >= 0)) return;
  for (size_t i = 0; i < layers_.size(); ++i) {
    int layer = static_cast<int>(i);
    Layer& l = layers_[i];
    bool events = layer == 0 || l.weight > 0;
    // Taken before Advance moves the time, because exit times need both ends of the step.
    double from = l.current.time;
    Advance(layer, l.current, deltaTime, events);
    if (l.next.state >= 0) {
      Advance(layer, l.next, deltaTime, events);
      // The fade follows the size of the animator's speed, so it also completes when playing
      // backwards and stands still at speed 0. The states' own speeds don't affect it.
      l.elapsed += deltaTime * std::fabs(speed);
      if (l.elapsed >= l.duration) {
        // The skeleton was given this state when the fade began, so nothing is driven here.
        // Transitions aren't tested during a fade nor in the update that ends it; the new state's
        // are first tried in the next one.
        l.current = l.next;
        l.next = {};
      }
    } else {
      TakeTransitions(layer, from, l.current.time);
    }
  }
  if (binder_.size() > 0) Sample();
  SkeletonWeights();
  // Last, so handlers run after this update's values are written.
  DispatchEvents();
}

void Animator::SampleState(int layer, const Playing& p, float weight) {
  const AnimatorStateData& s = StateData(layer, p.state);
  if (!s.clip || weight <= 0) return;
  const auto& props = stateProps_[layer][p.state];
  double clipTime = p.time * (s.clip->length / s.length);
  float t = s.clip->LocalTime(clipTime, s.loop ? WrapMode::Loop : WrapMode::Once);
  const auto& curves = s.clip->curves;
  for (size_t c = 0; c < curves.size(); ++c) {
    int prop = props[c];
    if (prop < 0) continue;
    // Sums are kept with their weights, so Sample can tell how much of the property the layer's
    // states cover. Negative indices, skipped above, have no property to write.
    acc_[prop] += weight * curves[c].curve.Evaluate(t);
    accWeight_[prop] += weight;
    if (!isTouched_[prop]) {
      isTouched_[prop] = 1;
      touched_.push_back(prop);
    }
  }
}

void Animator::Sample() {
  // Starting from the binder's defaults means a property that no playing state animates goes back
  // to its default, since every bound property is written below on each update.
  values_ = binder_.defaults();
  for (size_t i = 0; i < layers_.size(); ++i) {
    const Layer& l = layers_[i];
    float w = i == 0 ? 1.0f : l.weight;
    if (w <= 0) continue;
    int layer = static_cast<int>(i);
    float t = TransitionWeight(l);
    SampleState(layer, l.current, 1 - t);
    if (l.next.state >= 0) SampleState(layer, l.next, t);
    // What the layer's states leave unweighted shows the layers below.
    for (int p : touched_) {
      // Say the value below is 10, the current state keys 20 at weight 0.75 and the next state
      // doesn't key it: 15 + 0.25 * 10 = 17.5. A layer weight of 0.5 then moves 10 halfway, to
      // 13.75.
      float layerValue = acc_[p] + std::max(0.0f, 1 - accWeight_[p]) * values_[p];
      values_[p] += (layerValue - values_[p]) * w;
      // The sums must be zero again before the next layer adds to them; the touched list saves
      // clearing every property.
      acc_[p] = accWeight_[p] = 0;
      isTouched_[p] = 0;
    }
    touched_.clear();
  }
  for (size_t p = 0; p < values_.size(); ++p) binder_.Write(static_cast<int>(p), values_[p]);
}

void Animator::DriveSkeleton(int layer, float mix, double time) {
  if (layer < 0 || layer >= static_cast<int>(drivenState_.size())) return;
  const Layer& l = layers_[layer];
  const int state = l.next.state >= 0 ? l.next.state : l.current.state;
  if (state < 0 || state == drivenState_[layer]) return;
  const AnimatorStateData& s = StateData(layer, state);
  const int before = drivenState_[layer];
  drivenState_[layer] = state;
  // A layer whose states name no skeleton animation leaves its track alone. One that leaves a
  // state with an animation for a state without fades the track out to empty.
  const bool playedBefore = before >= 0 && !StateData(layer, before).skeletonAnimation.empty();
  if (s.skeletonAnimation.empty() && !playedBefore) return;
  auto* figure = gameObject().GetComponent<SkeletonAnimation>();
  if (!figure || !figure->Initialize()) return;
  AnimationState* st = figure->state();
  const int track = skeletonTrack + layer;
  if (s.skeletonAnimation.empty()) {
    st->SetEmptyAnimation(track, mix);
    return;
  }
  std::shared_ptr<TrackEntry> e = st->SetAnimation(track, s.skeletonAnimation, s.loop);
  if (!e) return;
  e->mixDuration = mix;
  // Starts the track at the state's own time in seconds, so a state entered part way shows the
  // matching pose.
  e->trackTime = time;
  e->alpha = layer == 0 ? 1.0f : l.weight;
  e->sendEventsToMethods = true;
}

void Animator::SkeletonWeights() {
  // DriveSkeleton sets alpha once, on entering a state, so later SetLayerWeight calls reach the
  // track here. Layer 0 is left out because its alpha stays 1.
  for (size_t i = 1; i < drivenState_.size(); ++i) {
    if (drivenState_[i] < 0 ||
        StateData(static_cast<int>(i), drivenState_[i]).skeletonAnimation.empty())
      continue;
    auto* figure = gameObject().GetComponent<SkeletonAnimation>();
    AnimationState* st = figure ? figure->state() : nullptr;
    if (!st) return;
    if (auto e = st->GetCurrent(skeletonTrack + static_cast<int>(i))) e->alpha = layers_[i].weight;
  }
}

void Animator::DispatchEvents() {
  if (pending_.empty()) return;
  std::vector<PendingEvent> due;
  // Taken out first, because a handler may reset the states or update again, which changes
  // pending_. Events gathered meanwhile wait for another dispatch.
  due.swap(pending_);
  Ref<Animator> self(this);
  // The events live in the clips; a handler that swaps the state machine must not free
  // them under this loop.
  std::shared_ptr<const AnimatorController> keep = data_;
  for (const PendingEvent& e : due) {
    // A handler may switch the figure off, destroy it or play another state; events of
    // the state it left are then dropped.
    if (!self || !isActiveAndEnabled()) break;
    // The layer is checked against the present count first, as a handler may have set a state
    // machine with fewer layers.
    if (e.layer >= static_cast<int>(layers_.size()) ||
        layers_[e.layer].generation != e.generation) {
      continue;
    }
    AnimationClip::Send(gameObject(), *e.event);
  }
}

}  // namespace eng
