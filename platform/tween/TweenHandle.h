#pragma once
// A handle to a tween: set its options in the statement that makes it, before its
// first update, then keep it to stop it. A default handle, or one whose tween has
// ended, is safe to use and does nothing.
//
//   TweenHandle h = Tween::MoveLocal(transform(), {0, 0, 0}, 2)
//                       .SetEase(Ease::ElasticOut).SetDelay(0.2f).SetUnscaled()
//                       .OnComplete([this] { Opened(); });
#include <cstdint>
#include <functional>

#include "platform/tween/Ease.h"

namespace eng {

struct TweenRecord;

class TweenHandle {
 public:
  TweenHandle() = default;
  explicit TweenHandle(uint64_t id) : id_(id) {}

  // Waiting out its delay or running, and its target alive.
  bool IsRunning() const;
  // Stops where it is; the completion call does not run.
  void Kill();
  // Jumps to the end value and runs the completion call (once).
  void Complete();

  TweenHandle& SetEase(Ease ease);
  TweenHandle& SetDelay(float seconds);
  // Plays in all (1 = once); -1 plays forever. With ping-pong each play goes there
  // and back, ending on the start value.
  TweenHandle& SetLoops(int plays);
  TweenHandle& SetPingPong(bool on = true);
  // Real time: runs on while the game is paused or slowed.
  TweenHandle& SetUnscaled(bool on = true);
  // The target is an offset from the start value.
  TweenHandle& SetRelative(bool on = true);
  TweenHandle& OnComplete(std::function<void()> fn);
  // After each write, with the eased fraction just applied.
  TweenHandle& OnUpdate(std::function<void(float)> fn);

  uint64_t id() const { return id_; }
  bool operator==(const TweenHandle&) const = default;

 private:
  TweenRecord* Record() const;

  uint64_t id_ = 0;
};

}  // namespace eng
