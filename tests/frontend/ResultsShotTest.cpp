// What the results look like, drawn headless as the screenshot draws them: a results
// screen after a run, the revive offer at 0:07, and a ready time machine with its start
// button lit. With BURROW_SHOTS=DIR set the pictures are also written there.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "director/Inventory.h"
#include "director/Master.h"
#include "frontend/Revive_PopUp.h"
#include "platform/render/DrawList.h"
#include "platform/sdl/SdlOffscreen.h"
#include "platform/ui/UILabel.h"
#include "player/Dragon.h"
#include "tests/frontend/ResultsFixture.h"

namespace flow_test {
namespace {

class ResultsShot : public Results {
 protected:
  void Draw(const char* name) {
    ASSERT_TRUE(shot.ok());
    shot.Render(eng::RenderQueue::Get().Build());
    if (const char* dirOut = std::getenv("BURROW_SHOTS")) {
      EXPECT_TRUE(shot.SavePng(std::string(dirOut) + "/" + name + ".png"));
    }
  }
  bool Shows(const std::string& text) const {
    for (const auto& c : eng::RenderQueue::Get().list().commands()) {
      if (c.space == eng::DrawSpace::Screen && c.text == text) return true;
    }
    return false;
  }
  eng::SdlOffscreen shot;
};

// Both panels with the run's coins, perfect jumps and score, the bulb bar, and the
// gauge part-filled beside the princess.
TEST_F(ResultsShot, AResultsScreenAfterARun) {
  Inventory::instance->SetTotalCoin(1200);
  Pd().KeyForMachine[0] = 2;
  Pd().ZebraneMozgi = 150;
  Pd().CoinsRecord = Pd().P_JumpRecord = Pd().ScoreRecord = 100000;
  ASSERT_TRUE(Koniec({85, 40, 3, 0}));
  Sekundy(9);
  Draw("results");
  for (const char* text : {"1285", "85", "3", "70", "ZOMBINATTI", "38"}) {
    EXPECT_TRUE(Shows(text)) << text;
  }
}

TEST_F(ResultsShot, TheReviveOfferAtSevenSeconds) {
  Pd().Tutorial = true;
  Flow().BtnPlayGame(nullptr);
  ASSERT_TRUE(RunUntil(
      engine,
      [] {
        return Flow().Is(State::Gra) && Dragon::instance &&
               Dragon::instance->gameObject().activeInHierarchy();
      },
      900));
  Master::instance->GameOver();
  ASSERT_TRUE(Revive_PopUp::instance);
  Sekundy(2.6);
  Draw("revive");
  EXPECT_TRUE(Shows("0:07"));
  EXPECT_TRUE(Shows("500"));
}

TEST_F(ResultsShot, AReadyTimeMachineWithItsStartButtonLit) {
  Pd().KeyForMachine[0] = 6;
  Pd().ZebraneMozgi = Quota();
  ASSERT_TRUE(Koniec({}));
  ASSERT_TRUE(RunUntil(
      engine, [] { return Ekran().BtnStartMachine->gameObject().activeInHierarchy(); }, 8 * 60));
  Sekundy(1);
  Draw("machine");
  EXPECT_TRUE(Shows("GO!"));
}

}  // namespace
}  // namespace flow_test
