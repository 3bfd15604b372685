/*
 * Checks the small shared helpers against a live engine: sound events, random ranges and choices,
 * hierarchy helpers and store items loaded as resources. The fixture builds a new engine for each
 * test and seeds the generator with a fixed number, so random draws repeat from run to run. The
 * random tests assert bounds and certain outcomes, not particular draws.
 */
#include <gtest/gtest.h>

#include "core/AudioEvent.h"
#include "core/ExtRandom.h"
#include "core/ExtensionMethods.h"
#include "core/StoreItemsClass.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/core/Time.h"

namespace {

class DataTypes : public ::testing::Test {
 protected:
  void SetUp() override { eng::Random::Seed(1234); }
  eng::AudioSource* Source() {
    auto* s = eng::CreateGameObject("src")->AddComponent<eng::AudioSource>();
    // Keeps the source silent until a test plays it, so isPlaying reflects only the event under
    // test.
    s->SetPlayOnAwake(false);
    return s;
  }
  eng::Engine engine;
};

TEST_F(DataTypes, SoundEventWithoutClipsLeavesTheSourceAlone) {
  SimpleAudioEvent e;
  auto* s = Source();
  // An unusual volume, so that any write by the event would show in the check below.
  s->SetVolume(0.3f);
  e.Play(*s, 1.0f);
  EXPECT_FALSE(s->isPlaying());
  EXPECT_FLOAT_EQ(s->volume(), 0.3f);
  EXPECT_EQ(s->clip(), nullptr);
}

TEST_F(DataTypes, SoundEventPitchFollowsSlowMotionAndTheCallersVolume) {
  SimpleAudioEvent e;
  e.clips = {"Coin"};
  e.pitch = {1, 1};
  e.volume = {0.1f, 0.1f};  // not read: the caller's volume counts
  // With the pitch range fixed at 1, the half time scale alone accounts for the expected 0.5.
  eng::Time::SetTimeScale(0.5f);
  auto* s = Source();
  e.Play(*s, 0.8f);
  EXPECT_TRUE(s->isPlaying());
  EXPECT_FLOAT_EQ(s->pitch(), 0.5f);
  EXPECT_FLOAT_EQ(s->volume(), 0.8f);
}

TEST_F(DataTypes, RangesAndChances) {
  EXPECT_EQ(eng::Random::Range(5, 5), 5);
  // A reversed range gives its first bound instead of failing.
  EXPECT_EQ(eng::Random::Range(5, 2), 5);
  for (int i = 0; i < 200; ++i) {
    int v = eng::Random::Range(-3, 2);
    // For whole numbers the upper bound is left out: Range(-3, 2) gives -3 to 1. The float form
    // below is allowed to reach its upper bound.
    ASSERT_TRUE(v >= -3 && v <= 1) << v;
    // The chance is the first number out of the second: 0 of 7 must never succeed and 7 of 7 must
    // always do so.
    ASSERT_FALSE(ExtRandom<int>::Chance(0, 7));
    ASSERT_TRUE(ExtRandom<int>::Chance(7, 7));
    float f = eng::Random::Range(1.0f, 3.0f);
    ASSERT_TRUE(f >= 1.0f && f <= 3.0f);
  }
}

TEST_F(DataTypes, ShuffleAndWeightedChoice) {
  EXPECT_TRUE(ExtRandom<int>::Shuffle({}).empty());
  EXPECT_EQ(ExtRandom<int>::Shuffle({7}), std::vector<int>{7});
  std::vector<int> in{1, 2, 3, 4, 5};
  auto out = ExtRandom<int>::Shuffle(in);
  // Shuffle works on a copy, so the input keeps its order; ShuffleList further down empties the
  // list it is given.
  EXPECT_EQ(in, (std::vector<int>{1, 2, 3, 4, 5}));
  // The shuffled order is arbitrary, so sorting shows that no element was lost or doubled.
  std::sort(out.begin(), out.end());
  EXPECT_EQ(out, in);
  std::vector<int> list{1, 2, 3};
  auto drained = ExtRandom<int>::ShuffleList(list);
  EXPECT_TRUE(list.empty());
  EXPECT_EQ(drained.size(), 3u);
  std::vector<char> items{'a', 'b', 'c'};
  // With every weight zero the first item is the answer.
  EXPECT_EQ(ExtRandom<char>::WeightedChoice(items, {0, 0, 0}), 'a');
  // The fourth weight has no item and must be ignored. If the 9 counted, draws would fall outside
  // the three items; as it is, only 'b' has any weight.
  for (int i = 0; i < 50; ++i) EXPECT_EQ(ExtRandom<char>::WeightedChoice(items, {0, 5, 0, 9}), 'b');
}

TEST_F(DataTypes, HierarchyHelpers) {
  eng::GameObject* root = eng::CreateGameObject("root");
  eng::GameObject* a = eng::CreateGameObject("a", &root->transform());
  eng::GameObject* b = eng::CreateGameObject("b", &a->transform());
  ExtensionMethods::SetAktywnyRecursively(*root, false);
  // Only the descendants are switched off; the object passed in stays active.
  EXPECT_TRUE(root->activeSelf());
  EXPECT_FALSE(a->activeSelf());
  EXPECT_FALSE(b->activeSelf());
  ExtensionMethods::SetLayerRecursively(*root, 14);
  EXPECT_EQ(b->layer(), 14);
  EXPECT_FLOAT_EQ(ExtensionMethods::ObliczPozZProc(0, 0, 200, 50), 100);
  ExtensionMethods::locPosY(a->transform(), 3);
  EXPECT_FLOAT_EQ(a->transform().localPosition().y, 3);
}

TEST_F(DataTypes, StoreItemsAreSharedAndCountersChangeInPlace) {
  auto one = engine.resources().Load<StoreItemsClass>("Data/Items/Revive");
  ASSERT_TRUE(one);
  EXPECT_EQ(one->JakiRdzaj, StoreItemsClass::Rodzaj::SingleUse);
  EXPECT_EQ(one->id, 1);
  EXPECT_TRUE(one->ImageMove);
  // Written through one handle and read through a second load, which shows that both refer to the
  // same cached object.
  one->IleRazy = 3;
  auto two = engine.resources().Load<StoreItemsClass>("Data/Items/Revive");
  EXPECT_EQ(two->IleRazy, 3);
}

}  // namespace
