/*
 * Builds tweens: each factory fills a TweenRecord with a target, a checked length and the channels
 * that read and write the value, then hands it to the engine's Tweens service, which gives back
 * the handle. The channels capture plain references to the object they drive, so the record's
 * target has to be that object or one that does not outlive it. Where nothing can be tweened, the
 * caller gets an empty handle, on which setting options does nothing.
 */
#include "platform/tween/Tween.h"

#include <cmath>

#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/tween/TweenProperties.h"
#include "platform/tween/Tweens.h"

namespace eng {
namespace {

// NaN, infinity and negative lengths become 0, so the record's duration is finite and not below
// zero.
float CheckedSeconds(float seconds) {
  if (std::isfinite(seconds) && seconds >= 0) return seconds;
  Log::Warning("tween length ", seconds, " is not a time; the tween ends at once");
  return 0;
}

std::unique_ptr<TweenRecord> NewRecord(TweenTarget target, float seconds) {
  auto r = std::make_unique<TweenRecord>();
  r->target = std::move(target);
  r->duration = CheckedSeconds(seconds);
  return r;
}

// Takes ownership of the record. With no engine the record is destroyed on return, and a
// completion call set on the empty handle never runs.
TweenHandle Run(std::unique_ptr<TweenRecord> r) {
  if (!Engine::Exists()) {
    Log::Error("a tween was made with no engine running; it is dropped");
    return {};
  }
  return Engine::Get().Service<Tweens>().Add(std::move(r));
}

// Callers name V outright, because it cannot be deduced from a lambda passed as a std::function.
template <class V>
TweenHandle RunValue(TweenTarget target, float seconds, std::function<V()> get,
                     std::function<void(V)> set, V to) {
  auto r = NewRecord(std::move(target), seconds);
  r->channels.push_back(std::make_unique<ValueChannel<V>>(std::move(get), std::move(set), to));
  return Run(std::move(r));
}

}  // namespace

TweenHandle Tween::Move(Transform& t, Vec3 to, float seconds) {
  return RunValue<Vec3>(
      t, seconds, [&t] { return t.position(); }, [&t](Vec3 p) { t.SetPosition(p); }, to);
}

TweenHandle Tween::MoveLocal(Transform& t, Vec3 to, float seconds) {
  return RunValue<Vec3>(
      t, seconds, [&t] { return t.localPosition(); }, [&t](Vec3 p) { t.SetLocalPosition(p); }, to);
}

TweenHandle Tween::ScaleLocal(Transform& t, Vec3 to, float seconds) {
  return RunValue<Vec3>(
      t, seconds, [&t] { return t.localScale(); }, [&t](Vec3 s) { t.SetLocalScale(s); }, to);
}

TweenHandle Tween::ScaleLocal(Transform& t, float to, float seconds) {
  return ScaleLocal(t, Vec3{to, to, to}, seconds);
}

// Uses EulerChannel instead of RunValue, because the start angles must be shifted before the first
// write to turn the short way.
TweenHandle Tween::RotateLocal(Transform& t, Vec3 eulerTo, float seconds) {
  auto r = NewRecord(t, seconds);
  r->channels.push_back(std::make_unique<EulerChannel>(t, eulerTo));
  return Run(std::move(r));
}

// Only the owner's life is checked, so whatever get and set capture must live at least as long as
// the owner.
TweenHandle Tween::FloatTo(TweenTarget owner, std::function<float()> get,
                           std::function<void(float)> set, float to, float seconds) {
  return RunValue<float>(std::move(owner), seconds, std::move(get), std::move(set), to);
}

TweenHandle Tween::FloatFromTo(TweenTarget owner, float from, float to, float seconds,
                               std::function<void(float)> set) {
  auto r = NewRecord(std::move(owner), seconds);
  // This channel has no getter, so ReadStart leaves `from` alone, even when it is called again
  // after a delay.
  r->channels.push_back(std::make_unique<ValueChannel<float>>(from, std::move(set), to));
  return Run(std::move(r));
}

TweenHandle Tween::ColorTo(TweenTarget owner, std::function<Color()> get,
                           std::function<void(Color)> set, Color to, float seconds) {
  return RunValue<Color>(std::move(owner), seconds, std::move(get), std::move(set), to);
}

TweenHandle Tween::AlphaTo(TweenTarget owner, std::function<Color()> get,
                           std::function<void(Color)> set, float to, float seconds) {
  auto r = NewRecord(std::move(owner), seconds);
  r->channels.push_back(std::make_unique<AlphaChannel>(std::move(get), std::move(set), to));
  return Run(std::move(r));
}

TweenHandle Tween::Property(Component& c, std::string_view name, float to, float seconds) {
  const auto* p = TweenProperties::FindFloat(c, name);
  // FindFloat has already logged the missing name.
  if (!p) return {};
  // The functions are copied because p may dangle after a later Register, while the tween goes on
  // using them.
  auto get = p->get;
  auto set = p->set;
  return RunValue<float>(
      c, seconds, [&c, get] { return get(c); }, [&c, set](float v) { set(c, v); }, to);
}

TweenHandle Tween::PropertyColors(Component& c,
                                  const std::vector<std::pair<std::string, Color>>& to,
                                  float seconds) {
  auto r = NewRecord(c, seconds);
  for (const auto& [name, colour] : to) {
    const auto* p = TweenProperties::FindColor(c, name);
    // An unknown name drops only its own channel: with one of four names misspelt, the other three
    // colours still blend.
    if (!p) continue;
    auto get = p->get;
    auto set = p->set;
    r->channels.push_back(std::make_unique<ValueChannel<Color>>(
        [&c, get] { return get(c); }, [&c, set](Color v) { set(c, v); }, colour));
  }
  // A record without channels would otherwise run as a bare timer.
  if (r->channels.empty()) return {};
  return Run(std::move(r));
}

// No channels are added, so only time passes. A default owner counts as alive, so such a timer is
// not tied to any object.
TweenHandle Tween::Timer(float seconds, TweenTarget owner) {
  return Run(NewRecord(std::move(owner), seconds));
}

TweenHandle Tween::Shake(Transform& t, float seconds, Vec3 strength) {
  auto r = NewRecord(t, seconds);
  // The shake is scaled by 1 - k, so QuadIn holds it strong and drops it late: 1 - 0.25 = 0.75 of
  // the strength is left at half time, 0.19 at nine tenths.
  r->ease = Ease::QuadIn;
  r->channels.push_back(std::make_unique<ShakeChannel>(t, strength));
  return Run(std::move(r));
}

TweenHandle Tween::ShakeAndPunchScale(Transform& t, float seconds, Vec3 strength, Vec3 punchScale) {
  auto r = NewRecord(t, seconds);
  r->ease = Ease::QuadIn;
  r->channels.push_back(std::make_unique<ShakeChannel>(t, strength));
  auto punch = std::make_unique<ValueChannel<Vec3>>(
      [&t] { return t.localScale(); }, [&t](Vec3 s) { t.SetLocalScale(s); }, punchScale);
  // Its own curve keeps the scale off the record's QuadIn, so a later SetEase changes only the
  // shake. Punch yields 0 at the end, which writes the start scale back.
  punch->SetOwnEase(Ease::Punch);
  r->channels.push_back(std::move(punch));
  return Run(std::move(r));
}

}  // namespace eng
