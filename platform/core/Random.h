#pragma once
// The one random source of the game. Seeded once (from --seed or the clock), so that a
// run can be replayed exactly.
#include <cstdint>
#include <random>

#include "platform/core/Math.h"

namespace eng {

class Random {
 public:
  static void Seed(uint64_t seed);
  static uint64_t seed();
  // Whole numbers: a..b-1; gives a when b <= a.
  static int Range(int a, int b);
  // Floats: a..b, both ends included.
  static float Range(float a, float b);
  static float value();  // 0..1 inclusive
  static Vec2 insideUnitCircle();
  static std::mt19937_64& engine();
};

}  // namespace eng
