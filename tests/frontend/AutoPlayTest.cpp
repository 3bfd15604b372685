// The headless player from the first launch on: the story's run, the tutorial, a death,
// the revive declined, the results, the store, the menu and a second run; and the same
// seed plays the same game.
#include <gtest/gtest.h>

#include <string>

#include "director/Inventory.h"
#include "director/LewelMenager.h"
#include "director/Master.h"
#include "frontend/AutoPlay.h"
#include "frontend/Wynik.h"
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

TEST_F(Autoplay, PlaysFromTheFirstLaunchThroughARunsEndToASecondRun) {
  RunCounters::Register();
  eng::Application::ClearQuit();
  eng::Engine engine;
  AutoPlay player(engine, 11);
  const std::string line = Graj(11, engine, player);
  EXPECT_TRUE(ModesEndWith("Gra,KoniecGry,Store,Wyjscie_Z_wiezy,WczytujeScene,MenuGlowne,Gra"))
      << Modes();
  EXPECT_EQ(Modes().find("Reset,Start,NoweIntro,Gra"), 0u) << "the first launch tells the story";
  // The first run ends in a death, whose revive offer runs out, or at a conquered
  // castle's bulb, which offers none.
  const int64_t smierci = eng::RunSummary::Get(RunCounters::Deaths);
  EXPECT_EQ(smierci + eng::RunSummary::Get(RunCounters::Castles), 1) << line;
  EXPECT_EQ(eng::RunSummary::Get(RunCounters::Revives), 0) << "the offer's clock ran out";
  EXPECT_EQ(eng::RunSummary::Get(RunCounters::ReviveExpired), smierci);
  EXPECT_EQ(eng::RunSummary::Get(RunCounters::Runs), 1);
  EXPECT_GT(eng::RunSummary::Get(RunCounters::Distance), 50);
  EXPECT_GT(eng::RunSummary::Get(RunCounters::Jumps), 0);
  EXPECT_GT(eng::RunSummary::Get(RunCounters::Underground), 2.5) << "it dug";
  EXPECT_GE(player.nacisniete(), 4) << "tutorial, next, back, play";

  const DataCr::PlayerData pd = OnDisk(dir);
  // Made, the story, the banking, the results' last save, and one per purchase in the
  // store (nothing this cheap saves twice).
  const long long zakupy =
      eng::RunSummary::Get(RunCounters::Bought) + eng::RunSummary::Get(RunCounters::DragonUpgrades);
  EXPECT_EQ(pd.Kroki, 4 + zakupy) << line;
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

// A profile the game's own profile code writes: the story and the tutorial seen, coins
// plenty, level 4, and the world `swiat` with its six bulbs and its brain quota.
void Przygotuj(const fs::path& dir, int swiat, bool wszystkie) {
  DataCr::PlayerData pd;
  pd.Reset();
  pd.Kroki = 1;
  pd.Intro = true;
  pd.Tutorial = true;
  pd.TotalCoin = 20000;
  pd.LevelZdobyty = 4;
  pd.WybranySwiat = swiat;
  pd.KeyForMachine[static_cast<size_t>(swiat)] = 6;
  pd.ZebraneMozgi = 500;
  for (int w = 0; w < 4; ++w) pd.OdlokwaneSwiaty[static_cast<size_t>(w)] = wszystkie || w == 0;
  pd.ByloOutro = false;
  const std::vector<uint8_t> bytes = player_data_file::Encode(pd);
  std::string error;
  ASSERT_TRUE(eng::WriteFileAtomically(dir / "Data_KV7.XML", bytes, &error)) << error;
}

// A prepared profile at the end of world 0: the autoplay buys the revive, closes the
// rating request, starts the time machine and goes on to the store in world 1.
TEST_F(Autoplay, APreparedProfileTravelsToTheNextWorld) {
  Przygotuj(dir, 0, false);
  RunCounters::Register();
  eng::Application::ClearQuit();
  eng::Engine engine;
  AutoPlay player(engine, 1);
  eng::Random::Seed(1);
  engine.scenes().LoadScene("Main");
  int rateApp = 0;
  bool bylo = false, nextPoPodrozy = false;
  ASSERT_TRUE(RunUntil(
      engine,
      [&] {
        const bool jest = Flow().OknoOtwarte && Flow().OknoOtwarte->name() == "WinRateApp";
        rateApp += jest && !bylo;
        bylo = jest;
        if (eng::RunSummary::Get(RunCounters::Travels) > 0 && Flow().BtnNext->activeSelf()) {
          nextPoPodrozy = true;
        }
        return Modes().find("KoniecGry,Store") != std::string::npos;
      },
      60 * 600))
      << Modes();
  const std::string line = eng::RunSummary::Line();
  EXPECT_EQ(eng::RunSummary::Get(RunCounters::ReviveCoins), 1) << line;
  EXPECT_EQ(eng::RunSummary::Get(RunCounters::ReviveOffers), 1) << line;
  EXPECT_EQ(eng::RunSummary::Get(RunCounters::ReviveVideo), 0) << line;
  EXPECT_EQ(rateApp, 1);
  EXPECT_EQ(eng::RunSummary::Get(RunCounters::Machine), 1) << line;
  EXPECT_EQ(eng::RunSummary::Get(RunCounters::Travels), 1) << line;
  EXPECT_EQ(eng::RunSummary::Get(RunCounters::World), 1) << line;
  EXPECT_TRUE(nextPoPodrozy);
  EXPECT_EQ(OnDisk(dir).WybranySwiat, 1);
}

// The last world finished with every world unlocked and the ending not seen: the ending
// is on disk as soon as the travel sets it, and the flow plays it.
TEST_F(Autoplay, APreparedLastWorldEndsInTheStory) {
  Przygotuj(dir, 3, true);
  RunCounters::Register();
  eng::Application::ClearQuit();
  eng::Engine engine;
  AutoPlay player(engine, 2);
  eng::Random::Seed(2);
  engine.scenes().LoadScene("Main");
  // The flow takes the flag at once (it clears it on entry, saved later): the file has it.
  bool naDysku = false, sprawdzone = false;
  ASSERT_TRUE(RunUntil(
      engine,
      [&] {
        if (!sprawdzone && eng::RunSummary::Get(RunCounters::Travels) > 0) {
          sprawdzone = true;
          naDysku = OnDisk(dir).Outro;
        }
        return Modes().find(",Outro") != std::string::npos;
      },
      60 * 600))
      << Modes();
  EXPECT_TRUE(naDysku);
  EXPECT_EQ(eng::RunSummary::Get(RunCounters::Travels), 1);
}

}  // namespace
}  // namespace flow_test

namespace flow_test {
namespace {

// A profile past the story and the tutorial with coins to spend, written through the
// game's own profile holder before the game starts on it.
void Przygotuj(const fs::path& dir, int monety) {
  eng::DataFolder::Init(dir);
  eng::Engine engine;
  DataCr* d = eng::CreateGameObject("DataCr")->AddComponent<DataCr>();
  DataCr::PlayerData& pd = *d->InstDataKlas;
  pd.Intro = true;
  pd.Tutorial = true;
  pd.TotalCoin = monety;
  pd.UgradeArmorDragon[0] = 0;
  pd.ZebraneMozgi = 120;
  pd.KeyForMachine[0] = 2;
  d->SaveZmienne();
  DataCr::CzekajNaZapisy();
}

int Ile(const std::string& s, const std::string& co) {
  int n = 0;
  for (size_t i = s.find(co); i != std::string::npos; i = s.find(co, i + 1)) ++n;
  return n;
}

class StoreAutoplay : public Autoplay {};

TEST_F(StoreAutoplay, APreparedProfileShopsOnEveryPage) {
  constexpr int kStart = 60000;
  Przygotuj(dir, kStart);
  RunCounters::Register();
  eng::Application::ClearQuit();
  eng::Engine engine;
  AutoPlay player(engine, 5);
  eng::Random::Seed(5);
  // In the store the coins only go down, by what the purchases take.
  long long wydane = 0;
  int ostatnio = -1;
  engine.AddHook(eng::Phase::EndFrame, 50, [&] {
    const int teraz = Inventory::instance ? Inventory::instance->TotalCoinT : -1;
    const bool sklep = Flow().Is(State::Store) || Flow().Is(State::StoreFromOutSide);
    if (sklep && ostatnio >= 0 && teraz >= 0 && teraz < ostatnio) wydane += ostatnio - teraz;
    ostatnio = teraz;
  });
  engine.scenes().LoadScene("Main");
  // Five store visits, one per category page, and back to a run.
  ASSERT_TRUE(RunUntil(
      engine, [] { return Ile(Modes(), "Store,") >= 5 && ModesEndWith("MenuGlowne,Gra"); },
      60 * 60 * 30))
      << Modes();
  const std::string line = eng::RunSummary::Line();
  EXPECT_EQ(eng::RunSummary::Get(RunCounters::DragonUpgrades), 1) << line;
  EXPECT_GE(eng::RunSummary::Get(RunCounters::Bought), 4) << line;
  EXPECT_GE(eng::RunSummary::Get(RunCounters::Pages), 2) << line;
  DataCr::CzekajNaZapisy();
  const DataCr::PlayerData pd = OnDisk(dir);
  EXPECT_EQ(pd.UgradeArmorDragon[0], 1) << "the armour the hint points at";
  EXPECT_NE(pd.WybranySwiat, 0) << "a world bought";
  EXPECT_EQ(pd.KeyForMachine[0], 0);
  EXPECT_EQ(pd.SumaWydKasy, wydane) << "every coin the store took, and only those";
}

}  // namespace
}  // namespace flow_test
