#pragma once
// The values one tween drives. Most tweens drive one channel; a grouped colour tween
// drives one per property, and a shake with a scale punch drives two with different
// curves. The runner checks the target is alive before it touches a channel, so the
// raw pointers and getters inside never outlive their object.
#include <functional>
#include <optional>

#include "platform/core/Math.h"
#include "platform/tween/Ease.h"

namespace eng {

class Transform;

class TweenChannel {
 public:
  virtual ~TweenChannel() = default;
  // Reads the start value: when the tween is made, and again when a delay is over.
  virtual void ReadStart() {}
  // Once, when the tween starts moving: a relative target becomes an absolute one.
  virtual void Begin(bool relative) = 0;
  // k: the tween's eased fraction; u: the raw progress it was eased from.
  virtual void Apply(float k, float u) = 0;
  // The last write, on completion.
  virtual void Finish(float k, float u) { Apply(k, u); }

  // A channel with its own curve ignores the tween's.
  void SetOwnEase(Ease e) { ownEase_ = e; }

 protected:
  float Factor(float k, float u) const { return ownEase_ ? Evaluate(*ownEase_, u) : k; }

 private:
  std::optional<Ease> ownEase_;
};

// A float, vector or colour: start + (target - start) * k, unclamped so that
// overshooting curves overshoot.
template <class V>
class ValueChannel : public TweenChannel {
 public:
  using Getter = std::function<V()>;
  using Setter = std::function<void(V)>;
  ValueChannel(Getter get, Setter set, V to)
      : get_(std::move(get)), set_(std::move(set)), to_(to) {}
  ValueChannel(V from, Setter set, V to) : set_(std::move(set)), from_(from), to_(to) {}

  void ReadStart() override {
    if (get_) from_ = get_();
  }
  void Begin(bool relative) override {
    if (relative) to_ = from_ + to_;
  }
  void Apply(float k, float u) override {
    if (!set_) return;
    float f = Factor(k, u);
    // The ends exactly: 1 + (0.0001 - 1) * 1 is not 0.0001 in floats.
    set_(f == 1.0f ? to_ : f == 0.0f ? from_ : from_ + (to_ - from_) * f);
  }

 protected:
  Getter get_;
  Setter set_;
  V from_{};
  V to_{};
};

// Local Euler angles. An absolute target is reached the short way round on each axis
// (a tilt from -10 degrees, read back as 350, to 0 must not spin a full turn); a
// relative one turns by exactly the amount asked, so full spins stay possible.
class EulerChannel : public ValueChannel<Vec3> {
 public:
  EulerChannel(Transform& t, Vec3 to);
  void Begin(bool relative) override;
};

// Only the alpha of a colour; the rest is read back each time, so other code may
// change the tint while the fade runs.
class AlphaChannel : public TweenChannel {
 public:
  AlphaChannel(std::function<Color()> get, std::function<void(Color)> set, float to)
      : get_(std::move(get)), set_(std::move(set)), to_(to) {}
  void ReadStart() override;
  void Begin(bool relative) override;
  void Apply(float k, float u) override;

 private:
  std::function<Color()> get_;
  std::function<void(Color)> set_;
  float from_ = 1;
  float to_;
};

// A world-space position shake: a fresh random offset every update, scaled by
// strength and by 1 - k, so the tween's curve (QuadIn by default) sets the decay. Only
// the offset is added and taken back, so whatever else moves the object keeps moving it.
class ShakeChannel : public TweenChannel {
 public:
  ShakeChannel(Transform& t, Vec3 strength) : transform_(&t), strength_(strength) {}
  void Begin(bool) override { applied_ = {}; }
  void Apply(float k, float u) override;
  void Finish(float k, float u) override;

 private:
  void Offset(Vec3 offset);

  Transform* transform_;
  Vec3 strength_;
  Vec3 applied_;
};

}  // namespace eng
