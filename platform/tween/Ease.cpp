#include "platform/tween/Ease.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Math.h"

namespace eng {
namespace {

float ElasticOut(float u) {
  // A 0.3 period, phase-shifted so the curve leaves 0 with zero value.
  return std::exp2(-10.0f * u) * std::sin((u - 0.075f) * 2.0f * kPi / 0.3f) + 1.0f;
}

float BackOut(float u) {
  // The classic 10 % overshoot constant.
  constexpr float c1 = 1.70158f;
  constexpr float c3 = c1 + 1.0f;
  float v = u - 1.0f;
  return 1.0f + c3 * v * v * v + c1 * v * v;
}

float Punch(float u) { return std::exp2(-10.0f * u) * std::sin(2.0f * kPi * u / 0.3f); }

}  // namespace

float Evaluate(Ease ease, float u) {
  u = std::clamp(u, 0.0f, 1.0f);
  // The ends are exact so that a finished tween lands on its target (or, for Punch,
  // back on its start) whatever the curve's rounding.
  if (u <= 0.0f) return 0.0f;
  if (u >= 1.0f) return ease == Ease::Punch ? 0.0f : 1.0f;
  switch (ease) {
    case Ease::Linear:
      return u;
    case Ease::QuadIn:
      return u * u;
    case Ease::QuadOut:
      return u * (2.0f - u);
    case Ease::QuadInOut:
      return u < 0.5f ? 2.0f * u * u : 1.0f - 2.0f * (1.0f - u) * (1.0f - u);
    case Ease::SineOut:
    case Ease::EaseOut:
      return std::sin(u * kPi * 0.5f);
    case Ease::CircOut:
      return std::sqrt(1.0f - (u - 1.0f) * (u - 1.0f));
    case Ease::ElasticOut:
      return ElasticOut(u);
    case Ease::BackOut:
      return BackOut(u);
    case Ease::EaseInOut:
      return u * u * (3.0f - 2.0f * u);
    case Ease::Punch:
      return Punch(u);
  }
  return u;
}

const char* EaseName(Ease ease) {
  switch (ease) {
    case Ease::Linear:
      return "Linear";
    case Ease::QuadIn:
      return "QuadIn";
    case Ease::QuadOut:
      return "QuadOut";
    case Ease::QuadInOut:
      return "QuadInOut";
    case Ease::SineOut:
      return "SineOut";
    case Ease::CircOut:
      return "CircOut";
    case Ease::ElasticOut:
      return "ElasticOut";
    case Ease::BackOut:
      return "BackOut";
    case Ease::EaseOut:
      return "EaseOut";
    case Ease::EaseInOut:
      return "EaseInOut";
    case Ease::Punch:
      return "Punch";
  }
  return "?";
}

}  // namespace eng
