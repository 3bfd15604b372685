#pragma once
// Easing curves: map the raw progress u (0..1) of a tween onto the fraction of the way
// from the start value to the target. Curves that overshoot (ElasticOut, BackOut) leave
// 0..1 on purpose, and Punch swings around the start and ends back on it.
namespace eng {

enum class Ease {
  Linear,
  QuadIn,
  QuadOut,
  QuadInOut,
  SineOut,
  CircOut,
  ElasticOut,
  BackOut,
  EaseOut,    // the camera's gentle ease-out: sin(u * pi / 2)
  EaseInOut,  // the camera's ease in and out: smoothstep u^2 (3 - 2u)
  Punch,      // 2^(-10u) sin(2 pi u / 0.3): a decaying jolt towards the target, back to start
};

// u is clamped to 0..1 first; every curve but Punch gives 0 at 0 and exactly 1 at 1.
float Evaluate(Ease ease, float u);
const char* EaseName(Ease ease);

}  // namespace eng
