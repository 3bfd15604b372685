/*
 * A handle holds just an id and looks its record up again on each call, so it never keeps a
 * pointer to a record that may be gone. When the lookup fails, setters change nothing but still
 * return the handle, so chained calls go on working.
 */
#include "platform/tween/TweenHandle.h"

#include <cmath>

#include "platform/core/Log.h"
#include "platform/tween/Tweens.h"

namespace eng {

// Id 0 is the empty handle. The runner itself may also be absent, which reads the same as an ended
// tween.
TweenRecord* TweenHandle::Record() const {
  if (id_ == 0) return nullptr;
  Tweens* runner = Tweens::Find();
  return runner ? runner->Lookup(id_) : nullptr;
}

bool TweenHandle::IsRunning() const {
  TweenRecord* r = Record();
  return r && r->state != TweenRecord::State::Done && r->target.alive();
}

void TweenHandle::Kill() {
  // A record can only come from a runner, so Find() needs no second null check here.
  if (TweenRecord* r = Record()) Tweens::Find()->Kill(*r);
}

void TweenHandle::Complete() {
  if (TweenRecord* r = Record()) Tweens::Find()->Complete(*r);
}

TweenHandle& TweenHandle::SetEase(Ease ease) {
  if (TweenRecord* r = Record()) r->ease = ease;
  return *this;
}

TweenHandle& TweenHandle::SetDelay(float seconds) {
  // The finite test is needed for NaN, which would pass the comparison with 0.
  if (!std::isfinite(seconds) || seconds < 0) {
    Log::Warning("tween delay ", seconds, " is not a time; no delay");
    seconds = 0;
  }
  if (TweenRecord* r = Record()) r->delay = seconds;
  return *this;
}

TweenHandle& TweenHandle::SetLoops(int plays) {
  // 0 plays is taken as 1; negative counts are stored as they are.
  if (TweenRecord* r = Record()) r->loops = plays == 0 ? 1 : plays;
  return *this;
}

TweenHandle& TweenHandle::SetPingPong(bool on) {
  if (TweenRecord* r = Record()) r->pingPong = on;
  return *this;
}

TweenHandle& TweenHandle::SetUnscaled(bool on) {
  if (TweenRecord* r = Record()) r->unscaled = on;
  return *this;
}

TweenHandle& TweenHandle::SetRelative(bool on) {
  if (TweenRecord* r = Record()) r->relative = on;
  return *this;
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> fn) {
  // There is one slot, so a second call replaces the first function.
  if (TweenRecord* r = Record()) r->onComplete = std::move(fn);
  return *this;
}

TweenHandle& TweenHandle::OnUpdate(std::function<void(float)> fn) {
  if (TweenRecord* r = Record()) r->onUpdate = std::move(fn);
  return *this;
}

}  // namespace eng
