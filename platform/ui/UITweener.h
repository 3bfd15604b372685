#pragma once
// Base of the interface's tweener components (position, scale, alpha, colour): a
// factor runs from 0 to 1 (forward) or back (reverse) over the duration after a delay,
// eased by the method, and the value between `from` and `to` is written every frame.
// A tweener plays while enabled: an enabled one starts on its first frame,
// disabling it pauses it, and one that finishes (style Once) disables itself and runs
// its finished actions. The factor is driven by the engine's tween runner, so the
// values are written in the tween phase of the frame.
#include <functional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/tween/TweenHandle.h"
#include "platform/ui/EventBinding.h"

namespace eng {

enum class UITweenMethod : int { Linear, EaseIn, EaseOut, EaseInOut, BounceIn, BounceOut };
enum class UITweenStyle : int { Once, Loop, PingPong };

class UITweener : public Component {
 public:
  UITweenMethod method = UITweenMethod::Linear;
  UITweenStyle style = UITweenStyle::Once;
  float duration = 1;
  float delay = 0;
  // Interface motion runs on while the game is paused.
  bool ignoreTimeScale = true;
  int tweenGroup = 0;
  std::vector<EventBinding> onFinished;

  void Fields(FieldVisitor& v) override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  float tweenFactor() const { return factor_; }
  void SetTweenFactor(float f);
  bool playingForward() const { return direction_ > 0; }

  // Plays from where it is towards the end (forward) or the start (reverse).
  void Play(bool forward = true);
  void PlayForward() { Play(true); }
  void PlayReverse() { Play(false); }
  void Toggle() { Play(direction_ < 0); }
  // Back to the start of the current direction; the delay counts again.
  void ResetToBeginning();
  // Writes the value for a factor, as the tween would.
  void Sample(float factor, bool finished);

  // One callback per owner, run when a Once tween finishes (after the actions).
  void AddOnFinished(const void* owner, std::function<void()> fn);
  void RemoveOnFinished(const void* owner);
  // Replaces every finished action and callback with this one.
  void SetOnFinished(std::function<void()> fn);
  // The tweener whose finished actions are running, or null.
  static UITweener* current();

  static float Ease(UITweenMethod method, float t);

 protected:
  // Writes the value at the eased factor (0 = from, 1 = to; bounces may leave 0..1).
  virtual void OnUpdate(float factor, bool finished) = 0;
  // For the static Begin helpers of the derived tweeners.
  void BeginFromHelper(float seconds);

 private:
  // Hands the rest of the way to the tween runner, from the current factor.
  void Run();
  // Explicit calls enable the tweener and run at once (a tweener never started yet
  // on an inactive object waits for its first frame).
  void RunIfPlaying();
  void Finished();

  struct Callback {
    const void* owner;
    std::function<void()> fn;
  };
  float factor_ = 0;
  float direction_ = 1;
  bool started_ = false;  // the delay has been given since the last reset
  bool begun_ = false;    // has run at least once (an enabled tweener waits for Start)
  TweenHandle run_;
  std::vector<Callback> callbacks_;
};

}  // namespace eng
