// The revive offer: its ten-second clock, the coin revive at 500 coins and not below, the
// video revive counted at the click, and a late video reward that only stocks a revive.
#include <gtest/gtest.h>

#include "director/Inventory.h"
#include "director/Master.h"
#include "frontend/BtnFreeRevive.h"
#include "frontend/Revive_PopUp.h"
#include "platform/core/Transform.h"
#include "platform/ui/UILabel.h"
#include "player/Dragon.h"
#include "services/MyDispacher.h"
#include "tests/frontend/ResultsFixture.h"

namespace flow_test {
namespace {

class Revive : public Results {
 protected:
  // A run with its dragon out, then the dragon's death: true once the offer is up.
  bool Smierc() {
    Pd().Tutorial = true;
    Flow().BtnPlayGame(nullptr);
    if (!RunUntil(
            engine,
            [] {
              return Flow().Is(State::Gra) && Dragon::instance &&
                     Dragon::instance->gameObject().activeInHierarchy();
            },
            900)) {
      return false;
    }
    Master::instance->GameOver();
    return RunUntil(
        engine, [] { return static_cast<bool>(Revive_PopUp::instance); }, 10);
  }
  std::string Zegar() { return Revive_PopUp::instance->TextZegar->text(); }
};

TEST(ReviveClock, ReadsTenToOne) {
  EXPECT_EQ(Revive_PopUp::TekstZegara(10), "0:10");
  EXPECT_EQ(Revive_PopUp::TekstZegara(9), "0:09");
  EXPECT_EQ(Revive_PopUp::TekstZegara(1), "0:01");
}

// 0:10 after a second, 0:01 at five and a half, gone at six with the run ended; without
// a video the coin button and the clock take the middle.
TEST_F(Revive, TheClockRunsDownAndTheOfferEndsTheRunAtSixSeconds) {
  ASSERT_TRUE(Smierc());
  Revive_PopUp& p = *Revive_PopUp::instance;
  EXPECT_FLOAT_EQ(p.BtnReviveN->localPosition().x, 0);
  EXPECT_FLOAT_EQ(p.Zegra->localPosition().y, 160);
  EXPECT_FALSE(p.BtnReviveAds->gameObject().activeSelf());
  Sekundy(1.02);
  EXPECT_EQ(Zegar(), "0:10");
  Sekundy(4.5);
  EXPECT_EQ(Zegar(), "0:01");
  Sekundy(0.5);
  EXPECT_FALSE(Revive_PopUp::instance);
  EXPECT_TRUE(Flow().Is(State::KoniecGry));
  EXPECT_EQ(eng::RunSummary::Get(RunCounters::ReviveExpired), 1);

  // A video reward after the end only stocks a revive.
  MyIronSource::instance->JakaNagroda = MyIronSource::RewardType::Revive;
  const int64_t revives = eng::RunSummary::Get(RunCounters::Revives);
  MyDispacher::RewardRegister("", "");
  engine.RunFrames(2);
  EXPECT_EQ(Master::instance->ReviveLiczba, 1);
  EXPECT_EQ(eng::RunSummary::Get(RunCounters::Revives), revives);
  EXPECT_TRUE(Flow().Is(State::KoniecGry));
}

TEST_F(Revive, TheCoinRevivePricesFiveHundred) {
  for (int monety : {499, 500}) {
    SCOPED_TRACE(monety);
    if (monety == 500) {
      Flow().SetMyState(State::MenuGlowne);
      ASSERT_TRUE(RunUntil(
          engine, [] { return Flow().Is(State::MenuGlowne) && !Flow().WczytujeCZekaj; }, 900));
      Sekundy(1);
    }
    ASSERT_TRUE(Smierc());
    Inventory::instance->SetTotalCoin(monety);
    const int64_t revives = eng::RunSummary::Get(RunCounters::Revives);
    Revive_PopUp::instance->BtnReviveN->gameObject().SendMessage("OnClick");
    engine.RunFrames(2);
    EXPECT_EQ(Pd().TotalCoin, monety == 500 ? 0 : 499);
    EXPECT_EQ(static_cast<bool>(Revive_PopUp::instance), monety < 500);
    EXPECT_EQ(eng::RunSummary::Get(RunCounters::Revives) - revives, monety == 500 ? 1 : 0);
    if (monety < 500) {
      Sekundy(2);
      EXPECT_EQ(Zegar(), "0:08") << "the clock goes on";
      Sekundy(5);
      EXPECT_TRUE(Flow().Is(State::KoniecGry));
    }
  }
}

// The video button counts the request at the click, whatever the video does.
TEST_F(Revive, TheVideoReviveIsCountedAtTheClick) {
  MyIronSource::TestVideoReady = true;
  Pd().IleRazyReviwe = 0;
  ASSERT_TRUE(Smierc());
  eng::GameObject& wideo = Revive_PopUp::instance->BtnReviveAds->gameObject();
  ASSERT_TRUE(wideo.activeSelf());
  wideo.SendMessage("OnClick");
  EXPECT_EQ(Pd().IleRazyReviwe, 1);
  EXPECT_FALSE(wideo.activeSelf());
  MyDispacher::RewardRegister("", "");
  engine.RunFrames(2);
  EXPECT_FALSE(Revive_PopUp::instance) << "the reward revives at once";
  EXPECT_EQ(eng::RunSummary::Get(RunCounters::ReviveVideo), 1);
  EXPECT_EQ(eng::RunSummary::Get(RunCounters::Revives), 1);
}

}  // namespace
}  // namespace flow_test
