/*
 * Plays clips on one object by advancing a running time for each enabled state, writing the clip's
 * curves through the binder and then sending the events that were passed. States are filled on
 * first use from the editor fields and are looked up by name. AnimationTick picks the clock and
 * Step does the work; Play, Stop and Rewind only change the time and flags that the next Step
 * reads.
 */
#include "platform/anim/Animation.h"

#include <algorithm>

#include "platform/anim/AnimLibrary.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/TypeRegistry.h"

namespace eng {

REGISTER_COMPONENT(Animation);

Animation::~Animation() {
  if (AnimationSystem* s = AnimationSystem::Find()) s->Remove(*this);
}

void Animation::Fields(FieldVisitor& v) {
  v("clip", clip);
  v("clips", clips);
  v("playAutomatically", playAutomatically);
  v("wrapMode", wrapMode);
  v("unscaledTime", unscaledTime);
}

void Animation::Awake() { EnsureLoaded(); }

void Animation::OnEnable() {
  AnimationSystem::Get().Add(*this, *this, AnimationPass::StateMachines);
  if (playAutomatically && !clip.empty()) Play(clip);
}

void Animation::OnDisable() {
  if (AnimationSystem* s = AnimationSystem::Find()) s->Remove(*this);
}

void Animation::AddByName(const std::string& name) {
  if (name.empty()) return;
  for (auto& s : states_) {
    if (s.name == name) return;
  }
  // Without an engine there is no library to ask, so the name is reported as not loaded.
  auto data = Engine::Exists() ? AnimLibrary::Get().Clip(name) : nullptr;
  if (!data) {
    Log::Warning("Animation on '", gameObject().name(), "': clip '", name, "' is not loaded");
    return;
  }
  AddClip(data, name);
}

void Animation::EnsureLoaded() {
  if (loaded_) return;
  // Set before the loop, because AddByName reaches State through AddClip, and State calls back
  // here; set later, it would recurse without end.
  loaded_ = true;
  AddByName(clip);
  for (const std::string& name : clips) AddByName(name);
}

// Adding under a known name swaps the clip but keeps that state's time, speed and enabled flag.
// props is rebuilt to run parallel to the new clip's curves. A new state may reallocate states_,
// so pointers returned earlier by State must not be kept across this call.
void Animation::AddClip(std::shared_ptr<const AnimationClip> data, const std::string& name) {
  if (!data) return;
  AnimationClipState* existing = State(name);
  AnimationClipState& s = existing ? *existing : states_.emplace_back();
  s.name = name;
  s.clip = std::move(data);
  s.props.clear();
  for (const ClipCurve& c : s.clip->curves) s.props.push_back(binder_.Bind(gameObject(), c));
}

AnimationClipState* Animation::State(std::string_view name) {
  EnsureLoaded();
  for (auto& s : states_) {
    if (s.name == name) return &s;
  }
  return nullptr;
}

bool Animation::Play(std::string_view name) {
  if (name.empty()) name = clip;
  AnimationClipState* target = State(name);
  if (!target) {
    Log::Warning("Animation on '", gameObject().name(), "': no clip '", name, "' to play");
    return false;
  }
  for (auto& s : states_) {
    if (&s != target && s.enabled) {
      s.enabled = false;
      s.time = 0;
    }
  }
  // A clip that is already playing carries on untouched; only a newly started one may fire an
  // event sitting exactly at its time.
  if (!target->enabled) {
    target->enabled = true;
    target->fresh = true;
  }
  return true;
}

void Animation::Stop() {
  EnsureLoaded();
  for (auto& s : states_) {
    s.enabled = false;
    s.time = 0;
  }
}

void Animation::Stop(std::string_view name) {
  if (AnimationClipState* s = State(name)) {
    s->enabled = false;
    s->time = 0;
  }
}

void Animation::Rewind() {
  EnsureLoaded();
  for (auto& s : states_) {
    s.time = 0;
    s.fresh = true;
  }
}

void Animation::Rewind(std::string_view name) {
  if (AnimationClipState* s = State(name)) {
    s->time = 0;
    s->fresh = true;
  }
}

bool Animation::IsPlaying(std::string_view name) const {
  for (auto& s : states_) {
    if (s.name == name) return s.enabled;
  }
  return false;
}

bool Animation::isPlaying() const {
  return std::any_of(states_.begin(), states_.end(), [](auto& s) { return s.enabled; });
}

void Animation::SampleState(AnimationClipState& s, float localTime) {
  const auto& curves = s.clip->curves;
  for (size_t c = 0; c < curves.size(); ++c) {
    // A negative binding index marks a curve with nothing to write to.
    if (s.props[c] >= 0) binder_.Write(s.props[c], curves[c].curve.Evaluate(localTime));
  }
}

void Animation::Sample() {
  EnsureLoaded();
  for (auto& s : states_) {
    if (s.enabled) SampleState(s, s.clip->LocalTime(s.time, s.clip->Resolve(s.wrapMode)));
  }
}

void Animation::AnimationTick(float scaledDelta, float unscaledDelta) {
  Step(unscaledTime ? unscaledDelta : scaledDelta);
}

void Animation::Step(float deltaTime) {
  EnsureLoaded();
  // Events are gathered first and sent after the loop, since a handler may add clips and
  // reallocate states_. Each pair holds the clip, so its event pointer stays valid even if the
  // state is given another clip.
  std::vector<std::pair<std::shared_ptr<const AnimationClip>, const ClipEvent*>> events;
  std::vector<const ClipEvent*> passed;
  for (auto& s : states_) {
    if (!s.enabled) continue;
    WrapMode mode = s.clip->Resolve(s.wrapMode != WrapMode::Default ? s.wrapMode : wrapMode);
    double from = s.time;
    s.time += static_cast<double>(deltaTime) * s.speed;
    passed.clear();
    // The smaller time goes first because a negative speed runs backwards, and EventsBetween
    // returns nothing when to < from.
    s.clip->EventsBetween(std::min(from, s.time), std::max(from, s.time), s.fresh, mode, passed);
    s.fresh = false;
    for (const ClipEvent* e : passed) events.emplace_back(s.clip, e);
    // With length 1, time 0.9 and a step of 0.2, time reaches 1.1: an event at 1.0 has been
    // collected, the pose is taken at 1.0, and time returns to 0.
    if (mode == WrapMode::Once && s.time >= s.clip->length) {
      // The last frame shows; the clip stops and rewinds.
      SampleState(s, s.clip->length);
      s.enabled = false;
      s.time = 0;
      s.fresh = true;
      continue;
    }
    SampleState(s, s.clip->LocalTime(s.time, mode));
  }
  Ref<Animation> self(this);
  for (auto& [clipData, e] : events) {
    // A handler may destroy or disable this component, so both are tested before each send, the
    // reference first.
    if (!self || !isActiveAndEnabled()) break;
    AnimationClip::Send(gameObject(), *e);
  }
}

}  // namespace eng
