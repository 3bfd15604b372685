// The headless player from the first launch on: the story's run, the tutorial, a death,
// the revive declined, the results, the store, the menu and a second run; and the same
// seed plays the same game.
#include <gtest/gtest.h>

#include <string>

#include "director/Master.h"
#include "frontend/AutoPlay.h"
#include "platform/core/Random.h"
#include "tests/director/FlowFixture.h"

namespace flow_test {
namespace {

class Autoplay : public ::testing::Test {
 protected:
  void SetUp() override { dir = FreshDataFolder("autoplay"); }
  void TearDown() override {
    DataCr::CzekajNaZapisy();  // no save may land in the folder as it goes
    fs::remove_all(dir);
  }

  // One game from a fresh profile until the second run has begun.
  std::string Graj(uint64_t seed, eng::Engine& engine, AutoPlay& player) {
    (void)player;
    eng::Random::Seed(seed);
    engine.scenes().LoadScene("Main");
    EXPECT_TRUE(RunUntil(
        engine, [] { return Modes().find("MenuGlowne,Gra") != std::string::npos; }, 60 * 600))
        << Modes();
    return eng::RunSummary::Line();
  }
  fs::path dir;
};

TEST_F(Autoplay, PlaysFromTheFirstLaunchThroughADeathToASecondRun) {
  RunCounters::Register();
  eng::Application::ClearQuit();
  eng::Engine engine;
  AutoPlay player(engine, 11);
  const std::string line = Graj(11, engine, player);
  EXPECT_TRUE(ModesEndWith("Gra,KoniecGry,Store,Wyjscie_Z_wiezy,WczytujeScene,MenuGlowne,Gra"))
      << Modes();
  EXPECT_EQ(Modes().find("Reset,Start,NoweIntro,Gra"), 0u) << "the first launch tells the story";
  EXPECT_EQ(eng::RunSummary::Get(RunCounters::Deaths), 1) << line;
  EXPECT_EQ(eng::RunSummary::Get(RunCounters::Revives), 0) << "the offer was declined";
  EXPECT_EQ(eng::RunSummary::Get(RunCounters::Runs), 1);
  EXPECT_GT(eng::RunSummary::Get(RunCounters::Distance), 50);
  EXPECT_GT(eng::RunSummary::Get(RunCounters::Jumps), 0);
  EXPECT_GT(eng::RunSummary::Get(RunCounters::Underground), 2.5) << "it died digging";
  EXPECT_GE(player.nacisniete(), 5) << "tutorial, revive, next, back, play";

  const DataCr::PlayerData pd = OnDisk(dir);
  EXPECT_EQ(pd.Kroki, 3) << "made, the story, the results";
  EXPECT_EQ(pd.IleRazyEnd, 1);
  EXPECT_TRUE(pd.Tutorial);
  EXPECT_TRUE(DataCr::instance->InstDataKlas->Tutorial);
}

TEST_F(Autoplay, TheSameSeedPlaysTheSameGame) {
  std::string lines[2];
  for (auto& line : lines) {
    fs::remove_all(dir);
    eng::DataFolder::Init(dir);
    RunCounters::Register();
    eng::Application::ClearQuit();
    eng::Engine engine;
    AutoPlay player(engine, 5);
    line = Graj(5, engine, player);
    engine.RunFrames(600);
    line = eng::RunSummary::Line();
  }
  EXPECT_EQ(lines[0], lines[1]);
}

}  // namespace
}  // namespace flow_test
