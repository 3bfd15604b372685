/*
 * Compares the easing curves with values worked out by hand, then checks rules that hold for the
 * whole set and the swing of the curves that leave the range 0 to 1. All checks go through
 * Evaluate(), which takes a curve and a progress u and has no state between calls.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/tween/Ease.h"

using namespace eng;

namespace {

struct Point {
  Ease ease;
  float u;
  float expected;
};

// Hand-worked values of each curve; the odd points are where a curve is easy to get
// subtly wrong (the wrong half of an in-out, the elastic phase, the back constant).
const Point kPoints[] = {
    {Ease::Linear, 0, 0},
    {Ease::Linear, 0.25f, 0.25f},
    {Ease::Linear, 0.5f, 0.5f},
    {Ease::Linear, 1, 1},
    {Ease::QuadIn, 0.5f, 0.25f},
    {Ease::QuadIn, 0.25f, 0.0625f},
    {Ease::QuadIn, 1, 1},
    {Ease::QuadOut, 0.5f, 0.75f},
    {Ease::QuadOut, 0.25f, 0.4375f},
    {Ease::QuadOut, 1, 1},
    {Ease::QuadInOut, 0.25f, 0.125f},
    {Ease::QuadInOut, 0.5f, 0.5f},
    {Ease::QuadInOut, 0.75f, 0.875f},
    {Ease::QuadInOut, 1, 1},
    {Ease::SineOut, 0.5f, 0.70710678f},
    {Ease::SineOut, 1.0f / 3, 0.5f},
    {Ease::SineOut, 1, 1},
    {Ease::CircOut, 0.5f, 0.8660254f},
    {Ease::CircOut, 1, 1},
    {Ease::ElasticOut, 0, 0},
    {Ease::ElasticOut, 0.15f, 1.3535534f},
    {Ease::ElasticOut, 0.5f, 1.015625f},
    {Ease::ElasticOut, 1, 1},
    {Ease::BackOut, 0, 0},
    {Ease::BackOut, 0.5f, 1.0876975f},
    {Ease::BackOut, 1, 1},
    {Ease::EaseOut, 0.5f, 0.70710678f},
    {Ease::EaseOut, 1, 1},
    {Ease::EaseInOut, 0.25f, 0.15625f},
    {Ease::EaseInOut, 0.5f, 0.5f},
    {Ease::EaseInOut, 1, 1},
    {Ease::Punch, 0, 0},
    {Ease::Punch, 0.075f, 0.59460356f},
    {Ease::Punch, 0.5f, -0.027063294f},
    {Ease::Punch, 1, 0},
};

// Some of the sums: QuadInOut at 0.75 is 1 - 2 * 0.25^2 = 0.875, EaseInOut at 0.25 is 3 * 0.25^2 -
// 2 * 0.25^3 = 0.15625, and ElasticOut at 0.15 is 1 + 2^-1.5 = 1.35355 because its sine is at 1
// there.
TEST(Ease, KnownPoints) {
  for (const Point& p : kPoints) {
    EXPECT_NEAR(Evaluate(p.ease, p.u), p.expected, 1e-5f) << EaseName(p.ease) << " at " << p.u;
  }
}

TEST(Ease, EveryCurveStartsAtZeroAndClampsItsInput) {
  // Walks the enum by number, so a curve added after Punch is not covered until this bound is
  // moved.
  for (int e = 0; e <= static_cast<int>(Ease::Punch); ++e) {
    Ease ease = static_cast<Ease>(e);
    EXPECT_EQ(Evaluate(ease, 0), 0.0f) << EaseName(ease);
    EXPECT_EQ(Evaluate(ease, -1), 0.0f) << EaseName(ease);
    EXPECT_EQ(Evaluate(ease, 2), Evaluate(ease, 1)) << EaseName(ease);
  }
}

TEST(Ease, ElasticAndBackOvershootPunchSwingsBothWays) {
  float elasticMax = 0, backMax = 0, punchMin = 0, punchMax = 0;
  // Steps of 0.01 can miss the exact peak, so the limits below sit a little inside the true
  // extremes. Punch, for example, dips to about -0.21 near u = 0.22.
  for (int i = 0; i <= 100; ++i) {
    float u = i / 100.0f;
    elasticMax = std::max(elasticMax, Evaluate(Ease::ElasticOut, u));
    backMax = std::max(backMax, Evaluate(Ease::BackOut, u));
    punchMin = std::min(punchMin, Evaluate(Ease::Punch, u));
    punchMax = std::max(punchMax, Evaluate(Ease::Punch, u));
  }
  EXPECT_GT(elasticMax, 1.3f);
  EXPECT_GT(backMax, 1.09f);
  EXPECT_GT(punchMax, 0.5f);
  EXPECT_LT(punchMin, -0.2f);
}

}  // namespace
