/*
 * Holds the channels whose start, target or write differs from plain blending. ReadStart has to
 * come before Begin, which works from the start value, and Begin before Apply.
 */
#include "platform/tween/TweenChannel.h"

#include "platform/core/Random.h"
#include "platform/core/Transform.h"

namespace eng {

EulerChannel::EulerChannel(Transform& t, Vec3 to)
    : ValueChannel<Vec3>([&t] { return t.localEulerAngles(); },
                         [&t](Vec3 e) { t.SetLocalEulerAngles(e); }, to) {}

void EulerChannel::Begin(bool relative) {
  if (relative) {
    to_ = from_ + to_;
    return;
  }
  // Moves the start, not the target, so the last write is the angle asked for: from 350 to 0 the
  // difference is 10, and the start becomes -10.
  from_ = {to_.x - mathf::DeltaAngle(from_.x, to_.x), to_.y - mathf::DeltaAngle(from_.y, to_.y),
           to_.z - mathf::DeltaAngle(from_.z, to_.z)};
}

void AlphaChannel::ReadStart() {
  if (get_) from_ = get_().a;
}

void AlphaChannel::Begin(bool relative) {
  if (relative) to_ += from_;
}

void AlphaChannel::Apply(float k, float u) {
  if (!get_ || !set_) return;
  Color c = get_();
  float f = Factor(k, u);
  c.a = f == 1.0f ? to_ : from_ + (to_ - from_) * f;
  set_(c);
}

void ShakeChannel::Apply(float k, float u) {
  float amount = 1.0f - Factor(k, u);
  Vec3 offset{Random::Range(-1.0f, 1.0f) * strength_.x, Random::Range(-1.0f, 1.0f) * strength_.y,
              Random::Range(-1.0f, 1.0f) * strength_.z};
  Offset(offset * amount);
}

// Ignores the curve, since one that ends on 0, such as Punch, would leave a full offset behind.
void ShakeChannel::Finish(float, float) { Offset({}); }

void ShakeChannel::Offset(Vec3 offset) {
  // The previous offset comes off first; otherwise the offsets would add up and the object would
  // drift.
  transform_->SetPosition(transform_->position() - applied_ + offset);
  applied_ = offset;
}

}  // namespace eng
