/*
 * Moves a factor between 0 and 1 and hands its eased value to the derived class's OnUpdate.
 * Starting, enabling, playing and resetting lead to Run, which replaces the tween in progress; the
 * new tween's callback stores each factor and samples it. A single play ends in Finished. begun_
 * keeps OnEnable from playing before the first frame, and started_ makes the delay count once
 * until a reset.
 */
#include "platform/ui/UITweener.h"

#include <algorithm>
#include <cmath>

#include "platform/core/FieldVisitor.h"
#include "platform/tween/Tween.h"

namespace eng {
namespace {
UITweener* g_current = nullptr;

// Four parabolas joined end to end; v is shifted so that each later one is centred on its low
// point. For v = 0.5 the second gives 7.5625 * 0.045454^2 + 0.75, about 0.766.
float BounceLogic(float v) {
  if (v < 0.363636f) return 7.5685f * v * v;
  if (v < 0.727272f) {
    v -= 0.545454f;
    return 7.5625f * v * v + 0.75f;
  }
  if (v < 0.909090f) {
    v -= 0.818181f;
    return 7.5625f * v * v + 0.9375f;
  }
  v -= 0.9545454f;
  return 7.5625f * v * v + 0.984375f;
}
}  // namespace

void UITweener::Fields(FieldVisitor& v) {
  v("method", method);
  v("style", style);
  v("duration", duration);
  v("delay", delay);
  v("ignoreTimeScale", ignoreTimeScale);
  v("tweenGroup", tweenGroup);
  v("onFinished", onFinished);
}

float UITweener::Ease(UITweenMethod m, float t) {
  t = mathf::Clamp01(t);
  switch (m) {
    case UITweenMethod::Linear:
      return t;
    case UITweenMethod::EaseIn:
      return 1 - std::sin(0.5f * kPi * (1 - t));
    case UITweenMethod::EaseOut:
      return std::sin(0.5f * kPi * t);
    case UITweenMethod::EaseInOut:
      return t - std::sin(2 * kPi * t) / (2 * kPi);
    case UITweenMethod::BounceIn:
      return 1 - BounceLogic(1 - t);
    case UITweenMethod::BounceOut:
      return BounceLogic(t);
  }
  return t;
}

UITweener* UITweener::current() { return g_current; }

// Fields are set after a tweener is added; it starts on its first frame, not at once.
void UITweener::Start() {
  if (!begun_) Run();
}

void UITweener::OnEnable() {
  if (begun_) Run();
}

void UITweener::RunIfPlaying() {
  if (!enabled()) {
    SetEnabled(true);
    if (begun_) return;  // its enable call has run it
  }
  if (isActiveAndEnabled()) Run();
}

void UITweener::OnDisable() { run_.Kill(); }

void UITweener::Run() {
  begun_ = true;
  run_.Kill();
  float end = direction_ > 0 ? 1.0f : 0.0f;
  // started_ outlives a disable, so a tweener enabled again or turned round goes on without
  // waiting a second time.
  float wait = started_ ? 0.0f : std::max(delay, 0.0f);
  started_ = true;
  if (duration <= 0) {
    factor_ = end;
    Sample(factor_, true);
    Finished();
    return;
  }
  // Looping styles always run over the whole range; a single play runs what is left.
  bool looping = style != UITweenStyle::Once;
  // With duration 2 and factor 0.25, a forward single play goes from 0.25 to 1 in 1.5 seconds,
  // while a loop goes from 0 to 1 in 2.
  float from = looping ? 1.0f - end : factor_;
  float seconds = looping ? duration : duration * std::fabs(end - factor_);
  // With a delay the start value is not written here, so the target keeps its present look.
  if (wait <= 0) Sample(from, false);
  run_ = Tween::FloatFromTo(this, from, end, seconds,
                            [this](float f) {
                              // On the way back of a ping-pong the factor falls and direction_
                              // becomes -1, so playingForward and Toggle go by the actual motion.
                              if (f != factor_) direction_ = f > factor_ ? 1.0f : -1.0f;
                              factor_ = f;
                              Sample(f, false);
                            })
             .SetDelay(wait)
             .SetUnscaled(ignoreTimeScale);
  if (looping) {
    run_.SetLoops(-1).SetPingPong(style == UITweenStyle::PingPong);
  } else {
    run_.OnComplete([this] {
      factor_ = direction_ > 0 ? 1.0f : 0.0f;
      Sample(factor_, true);
      Finished();
    });
  }
}

void UITweener::Finished() {
  // Disabling comes before the callbacks because it kills the run: a callback that calls Play
  // enables the tweener again, and that new run must survive.
  SetEnabled(false);
  UITweener* previous = g_current;
  g_current = this;
  Ref<UITweener> self(this);
  ExecuteAll(onFinished);
  std::vector<Callback> copy = callbacks_;
  for (auto& c : copy) {
    if (!self) break;
    c.fn();
  }
  g_current = previous;
}

void UITweener::Sample(float factor, bool finished) { OnUpdate(Ease(method, factor), finished); }

void UITweener::SetTweenFactor(float f) {
  factor_ = mathf::Clamp01(f);
  Sample(factor_, false);
  // A playing tweener goes on from the new factor; a stopped one only shows it.
  if (begun_ && isActiveAndEnabled()) Run();
}

void UITweener::Play(bool forward) {
  direction_ = forward ? 1.0f : -1.0f;
  RunIfPlaying();
}

// The start depends on direction: a tweener playing in reverse goes back to factor 1, not 0.
// started_ is cleared before Run reads it.
void UITweener::ResetToBeginning() {
  started_ = false;
  factor_ = direction_ < 0 ? 1.0f : 0.0f;
  Sample(factor_, false);
  if (begun_ && isActiveAndEnabled()) Run();
}

void UITweener::AddOnFinished(const void* owner, std::function<void()> fn) {
  for (auto& c : callbacks_) {
    if (c.owner == owner) {
      c.fn = std::move(fn);
      return;
    }
  }
  callbacks_.push_back({owner, std::move(fn)});
}

void UITweener::RemoveOnFinished(const void* owner) {
  std::erase_if(callbacks_, [owner](const Callback& c) { return c.owner == owner; });
}

void UITweener::SetOnFinished(std::function<void()> fn) {
  onFinished.clear();
  callbacks_.clear();
  // The null owner is a key like any other: a later AddOnFinished with a null owner replaces this
  // callback.
  callbacks_.push_back({nullptr, std::move(fn)});
}

void UITweener::BeginFromHelper(float seconds) {
  duration = seconds;
  style = UITweenStyle::Once;
  direction_ = 1;
  started_ = false;
  factor_ = 0;
  if (seconds <= 0) {
    // Zero time: the end value at once.
    run_.Kill();
    // This path does not go through Finished, so no finished action or callback runs, unlike a
    // zero duration met in Run.
    factor_ = 1;
    Sample(1, true);
    SetEnabled(false);
    return;
  }
  // Run skips its first sample when there is a delay, so the start value is written here.
  Sample(0, false);
  RunIfPlaying();
}

}  // namespace eng
