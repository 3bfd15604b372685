#pragma once
// Random helpers over one element type, drawing on the game's one random source.
// Whole-number ranges (a, b) give a..b-1, and a when b <= a (eng::Random::Range).
#include <algorithm>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"

template <class T>
class ExtRandom {
 public:
  // One in two.
  static bool SplitChance() { return eng::Random::Range(0, 2) == 0; }
  // A chance of `factor` in `space`.
  static bool Chance(int nProbabilityFactor, int nProbabilitySpace) {
    return eng::Random::Range(0, nProbabilitySpace) < nProbabilityFactor;
  }
  // An empty list has nothing to pick: the default value, and a log line.
  static T Choice(const std::vector<T>& items) {
    if (items.empty()) {
      eng::Log::Warning("ExtRandom: a choice from an empty list");
      return T{};
    }
    return items[static_cast<size_t>(eng::Random::Range(0, static_cast<int>(items.size())))];
  }
  // All zero gives the first item. A weight missing at the end of the list counts as 0,
  // and so does a negative one; an empty list gives the default value.
  static T WeightedChoice(const std::vector<T>& items, const std::vector<int>& nWeights) {
    if (items.empty()) {
      eng::Log::Warning("ExtRandom: a weighted choice from an empty list");
      return T{};
    }
    auto weight = [&nWeights](size_t i) {
      return i < nWeights.size() ? std::max(nWeights[i], 0) : 0;
    };
    int64_t total = 0;
    for (size_t i = 0; i < items.size(); ++i) total += weight(i);
    int r = eng::Random::Range(0, static_cast<int>(std::min<int64_t>(total, INT32_MAX)));
    for (size_t i = 0; i < items.size(); ++i) {
      if (r < weight(i)) return items[i];
      r -= weight(i);
    }
    return items[0];
  }
  // A new array in random order; the argument is unchanged.
  static std::vector<T> Shuffle(const std::vector<T>& items) {
    std::vector<size_t> pool(items.size());
    for (size_t i = 0; i < pool.size(); ++i) pool[i] = i;
    std::vector<T> out;
    out.reserve(items.size());
    while (!pool.empty()) {
      size_t k = static_cast<size_t>(eng::Random::Range(0, static_cast<int>(pool.size())));
      out.push_back(items[pool[k]]);
      pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(k));
    }
    return out;
  }
  // The list form drains its argument into the result.
  static std::vector<T> ShuffleList(std::vector<T>& list) {
    std::vector<T> out;
    out.reserve(list.size());
    for (size_t n = list.size(); n > 0; --n) {
      size_t k = static_cast<size_t>(eng::Random::Range(0, static_cast<int>(list.size())));
      out.push_back(list[k]);
      list.erase(list.begin() + static_cast<std::ptrdiff_t>(k));
    }
    return out;
  }
  // Reseeds the generator from the clock (a run with --seed never calls this).
  static void RandomizeSeed() {
    using namespace std::chrono;
    int64_t ticks =
        duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count() / 100;
    int64_t a = ticks % (int64_t{1} << 31);
    double s = eng::Time::realtimeSinceStartup() + 2000;
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    int64_t b = local.tm_mday - local.tm_wday * (local.tm_yday + 1);
    int64_t first = b == 0 ? 0 : (a - static_cast<int64_t>(s)) / b;
    eng::Random::Seed(static_cast<uint64_t>(std::llabs(first)));
    // v runs far beyond 32 bits; it is reduced modulo 2^31 in 64 bits, since turning an
    // out-of-range float into an integer is undefined.
    double v =
        eng::Random::value() * static_cast<double>(ticks) * eng::Random::Range(0, 2) +
        eng::Random::value() * eng::Time::realtimeSinceStartup() * eng::Random::Range(1.0f, 3.0f);
    double reduced = std::fmod(std::fabs(v), 2147483648.0);
    eng::Random::Seed(static_cast<uint64_t>(reduced) + 1);
  }
};
