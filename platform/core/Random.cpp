/*
 * Draws the random numbers from one generator shared by the whole process. Each draw moves that
 * generator on, so a replay needs the same seed and also the same calls in the same order.
 */
#include "platform/core/Random.h"

#include <cmath>

namespace eng {
namespace {
struct RandomState {
  uint64_t seed = 1;
  std::mt19937_64 gen{1};
};
RandomState& S() {
  static RandomState s;
  return s;
}
}  // namespace

void Random::Seed(uint64_t seed) {
  S().seed = seed;
  S().gen.seed(seed);
}
uint64_t Random::seed() { return S().seed; }
std::mt19937_64& Random::engine() { return S().gen; }

int Random::Range(int a, int b) {
  if (b <= a) return a;
  std::uniform_int_distribution<int> d(a, b - 1);
  return d(S().gen);
}

float Random::Range(float a, float b) {
  if (b < a) std::swap(a, b);
  // 24 random bits mapped onto [0, 1] with both ends reachable.
  float u = static_cast<float>(S().gen() >> 40) / static_cast<float>((1u << 24) - 1);
  return a + (b - a) * u;
}

float Random::value() { return Range(0.0f, 1.0f); }

Vec2 Random::insideUnitCircle() {
  float angle = Range(0.0f, 2 * kPi);
  // The root spreads points evenly over the area: a value of 0.25 gives radius 0.5, and that inner
  // disc holds a quarter of the area.
  float r = std::sqrt(value());
  return {std::cos(angle) * r, std::sin(angle) * r};
}

}  // namespace eng
