// The random helpers where their data can be short: empty lists, missing or negative
// weights, and a reseed whose arithmetic runs far beyond 32 bits.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ExtRandom.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"

namespace {

TEST(ExtRandomEdges, AChoiceFromNothingIsTheDefaultValue) {
  EXPECT_EQ(ExtRandom<int>::Choice({}), 0);
  EXPECT_EQ(ExtRandom<std::string>::Choice({}), "");
  EXPECT_EQ(ExtRandom<float>::WeightedChoice({}, {3, 4}), 0.0f);
}

TEST(ExtRandomEdges, MissingAndNegativeWeightsCountAsNone) {
  eng::Random::Seed(77);
  std::vector<char> items{'a', 'b', 'c', 'd'};
  for (int i = 0; i < 200; ++i) {
    char short_list = ExtRandom<char>::WeightedChoice(items, {0, 4});  // c and d have none
    ASSERT_EQ(short_list, 'b');
    char negative = ExtRandom<char>::WeightedChoice(items, {-5, 0, 2, -1});
    ASSERT_EQ(negative, 'c');
  }
  EXPECT_EQ(ExtRandom<char>::WeightedChoice(items, {}), 'a') << "no weights at all: the first";
}

TEST(ExtRandomEdges, ReseedingFromTheClockKeepsTheRangesRight) {
  eng::Engine engine;  // the reseed reads the time since start
  engine.RunFrames(30);
  for (int n = 0; n < 20; ++n) {
    ExtRandom<int>::RandomizeSeed();
    int v = eng::Random::Range(3, 9);
    ASSERT_GE(v, 3);
    ASSERT_LT(v, 9);
  }
}

}  // namespace
