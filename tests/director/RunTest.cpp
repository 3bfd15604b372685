// A run from its start to the results and the store: the dragon's values, the burst out
// of the tower, the checkpoints, banking the run once, the way back to the menu.
#include <gtest/gtest.h>

#include <filesystem>

#include "director/Inventory.h"
#include "director/LewelMenager.h"
#include "director/Master.h"
#include "director/PlayerManager.h"
#include "director/SpamWorld.h"
#include "frontend/Wynik.h"
#include "platform/core/PoolManager.h"
#include "platform/core/Resources.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/FollowCamera2D.h"
#include "player/Dragon.h"
#include "player/Player.h"
#include "tests/director/FlowFixture.h"
#include "world/Wieza.h"
#include "world/zamek.h"

namespace flow_test {
namespace {

PlayerManager& Pm() { return *PlayerManager::instance; }
DataCr::PlayerData& Pd() { return *DataCr::instance->InstDataKlas; }
bool SmokJest() { return Dragon::instance && Dragon::instance->gameObject().activeInHierarchy(); }

TEST(RunValues, NitroLevelsAndTheRest) {
  struct {
    int nitro;
    float boost;
  } cases[] = {{0, 0.0095f}, {1, 0.01f}, {5, 0.015f}, {10, 0.02f}, {11, 0.005f}, {-1, 0.005f}};
  for (auto c : cases) EXPECT_FLOAT_EQ(IntMenager::MonznikBoostDla(c.nitro), c.boost) << c.nitro;
}

TEST_F(MenuFlow, TheRunTakesTheChosenDragonsLifeTimeUndergroundAndBoost) {
  Pd().UgradeArmorDragon[0] = 0;
  Pd().UgradeGroundDragon[0] = 3;
  Pd().UgradeNITRODragon[0] = 10;
  Flow().BtnPlayGame(nullptr);
  EXPECT_FLOAT_EQ(Pm().LifeMaxSetup, 1);
  EXPECT_FLOAT_EQ(Pm().LifeT, 1);
  EXPECT_FLOAT_EQ(Pm().MaxTimeUnderGround, 4.5f);
  EXPECT_FLOAT_EQ(Pm().MonznikBoost, 0.02f);
  for (const char* pool : {"B", "C", "BL"}) EXPECT_TRUE(eng::Pools().Exists(pool)) << pool;
}

// The dragon bursts out of the tower's hole and the game camera follows it; the first
// run ever stops behind the tutorial.
TEST_F(MenuFlow, TheDragonBurstsOutOfTheTowerAndTheFirstRunShowsTheTutorial) {
  Pd().Tutorial = false;
  Flow().BtnPlayGame(nullptr);
  ASSERT_TRUE(RunUntil(
      engine, [] { return SmokJest(); }, 900));
  Dragon& d = *Dragon::instance;
  ASSERT_TRUE(zamek::instance && zamek::instance->WiezaSkr);
  eng::GameObject* dziura = zamek::instance->WiezaSkr->Dziura.get();
  EXPECT_TRUE(dziura->activeSelf()) << "the hole shows";
  EXPECT_NEAR(d.transform().position().x, dziura->transform().position().x, 0.5f);
  EXPECT_GT(d.Rig->velocity().y, 15) << "up and out";
  EXPECT_EQ(d.transform().parent(), &Flow().DoSkasowania->transform());
  EXPECT_FLOAT_EQ(SpamWorld::instance->StartPozX, d.transform().position().x);
  EXPECT_FALSE(Flow().Centruje);
  EXPECT_TRUE(Master::instance->ProKam->GetCameraTarget(&d.transform()));

  ASSERT_TRUE(RunUntil(
      engine, [] { return static_cast<bool>(Flow().OknoOtwarte); }, 400));
  EXPECT_EQ(Flow().OknoOtwarte->name(), "WinTututorial");
  EXPECT_TRUE(Master::instance->Pauza);
  EXPECT_TRUE(Pd().Tutorial);
}

// The back key twice while the segments preload: paused, then the run is over, and the
// run start stops at its next checkpoint: no first segment, no dragon, no run music.
TEST_F(MenuFlow, ARunStartEndsAtItsNextCheckpointOnceTheRunIsOver) {
  Flow().BtnPlayGame(nullptr);
  ASSERT_TRUE(RunUntil(
      engine, [] { return LewelMenager::instance->WczytujeLewele; }, 200));
  const int postawione = SpamWorld::instance->PostawioneSegmenty;
  Flow().ExitAndroid();
  Flow().ExitAndroid();
  EXPECT_TRUE(Flow().Is(State::KoniecGry));
  engine.RunFrames(600);
  EXPECT_FALSE(SmokJest()) << "no dragon";
  EXPECT_EQ(SpamWorld::instance->PostawioneSegmenty, postawione) << "no first segment";
  EXPECT_FALSE(Flow().WczytujeCZekaj);
}

class RunEnd : public MenuFlow {
 protected:
  void DoSmoka() {
    Pd().Tutorial = true;
    Flow().BtnPlayGame(nullptr);
    ASSERT_TRUE(RunUntil(
        engine, [] { return SmokJest(); }, 900));
  }
  void Koniec() {
    Master::instance->WyjscieWymuszone = true;
    Master::instance->WyjscieZGry();
    ASSERT_TRUE(Flow().Is(State::KoniecGry));
  }
};

TEST_F(RunEnd, TheResultsBankTheRunOnceAndSaveAndTheNextButtonComes) {
  DoSmoka();
  Inventory::instance->SetTotalCoin(100);  // the coins the results add to
  Pm().SetCoinCollected(37);
  Pm().MozgiCollected = 4;
  const DataCr::PlayerData przed = OnDisk(dir);
  Koniec();
  ASSERT_TRUE(RunUntil(
      engine, [] { return static_cast<bool>(Wynik::instance); }, 300));
  engine.RunFrames(15);  // banking comes 0.2 s after the screen
  DataCr::PlayerData po = OnDisk(dir);
  EXPECT_EQ(po.Kroki, przed.Kroki + 1) << "one save by the banking";
  EXPECT_EQ(po.TotalCoin, 137);
  EXPECT_EQ(po.ZebraneMozgi, przed.ZebraneMozgi + 4);
  EXPECT_EQ(po.IleRazyEnd, przed.IleRazyEnd + 1);
  EXPECT_EQ(po.CoinsRecord, std::max(przed.CoinsRecord, 37));

  // A second results screen for the same run adds nothing.
  auto wynik = engine.resources().LoadPrefab("Interface/Wynik");
  eng::Instantiate(*wynik, Flow().KonternerNaInt.get());
  engine.RunFrames(2);
  EXPECT_EQ(OnDisk(dir).Kroki, po.Kroki);
  EXPECT_EQ(Pd().TotalCoin, 137);

  ASSERT_TRUE(RunUntil(
      engine, [] { return !Flow().WczytujeCZekaj; }, 300));
  EXPECT_TRUE(Flow().BtnNext->activeSelf());
  EXPECT_TRUE(Flow().BtnExitMenu->activeSelf());
  EXPECT_FALSE(Player::instance) << "the world is cleared behind the results";
  EXPECT_FALSE(Flow().DoSkasowania);
  EXPECT_TRUE(eng::Pools().Exists("P")) << "a fresh world pool";
}

TEST_F(RunEnd, FromTheResultsToTheStoreAndBackToTheMenu) {
  DoSmoka();
  Koniec();
  ASSERT_TRUE(RunUntil(
      engine, [] { return !Flow().WczytujeCZekaj && Flow().BtnNext->activeSelf(); }, 400));
  Flow().Btn_Next();
  ASSERT_TRUE(RunUntil(
      engine, [] { return Flow().Is(State::Store) && !Flow().WczytujeCZekaj; }, 300));
  EXPECT_TRUE(Flow().StoreZeSpamowany);
  EXPECT_FALSE(Flow().WynikZespanowany);
  EXPECT_TRUE(Flow().BtnPlayFromStore->activeSelf());
  Flow().Btn_Wyjdz_Z_Wiezy(nullptr);
  ASSERT_TRUE(RunUntil(
      engine, [] { return Flow().Is(State::MenuGlowne) && !Flow().WczytujeCZekaj; }, 600));
  engine.RunFrames(60);
  EXPECT_FALSE(Flow().StoreZeSpamowany);
  EXPECT_TRUE(Flow().MyMenuStart) << "the start buttons are up again";
  EXPECT_TRUE(ModesEndWith("KoniecGry,Store,Wyjscie_Z_wiezy,WczytujeScene,MenuGlowne")) << Modes();
}

int Postoje() { return static_cast<int>(eng::RunSummary::Get(RunCounters::Stalls)); }

// A dragon held in place counts a stall for every second of free running, and none
// while the game is paused.
TEST_F(RunEnd, AHeldDragonCountsStallsOnlyWhileRunningFree) {
  DoSmoka();
  ASSERT_TRUE(RunUntil(
      engine, [] { return Flow().Is(State::Gra); }, 900));
  engine.RunFrames(120);
  EXPECT_EQ(Postoje(), 0) << "a dragon out of the tower runs free";
  Dragon::instance->Rig->SetConstraints(eng::kFreezePositionX);
  engine.RunFrames(185);
  EXPECT_GE(Postoje(), 2);
  const int przedPauza = Postoje();
  Flow().Btn_Pauza();
  engine.RunFrames(180);
  EXPECT_EQ(Postoje(), przedPauza) << "a pause is no stall";
}

// Once a second in a run: a dragon that fell far below the world is put back above it,
// and one close to the end of the streamed world gets a moment of slow motion.
TEST_F(MenuFlow, TheBodysGuardLiftsAFallenDragonAndSlowsNearTheWorldsEnd) {
  Flow().MyStateT = static_cast<int>(State::Gra);  // the mode without its run start
  auto prefab = engine.resources().LoadPrefab("Dragons/SmokCzerwony");
  eng::GameObject* o = eng::Instantiate(*prefab, {0, -300, 0}, eng::Quat::identity());
  SpamWorld::instance->PozOfEnd = {1000, 0, 0};
  ASSERT_TRUE(RunUntil(
      engine, [o] { return o->transform().position().y > 0; }, 61));
  EXPECT_NEAR(o->transform().position().y, 200, 2);

  const int64_t slowmo = eng::RunSummary::Get(RunCounters::SlowMo);
  SpamWorld::instance->PozOfEnd = {o->transform().position().x + 30, 0, 0};
  engine.RunFrames(61);
  EXPECT_GT(eng::RunSummary::Get(RunCounters::SlowMo), slowmo);
}

// A background plane's pool that never comes back is given up on after the limit.
TEST_F(MenuFlow, WaitingForAPoolThatNeverComesBackHasALimit) {
  bool jest = true;
  eng::SeqHandle h = Flow().StartSequence(Flow().CzekajNaPule("NieMaTakiejPuli", 5, &jest));
  engine.RunFrames(5 * 60 - 5);
  EXPECT_TRUE(h.IsRunning());
  engine.RunFrames(10);
  EXPECT_FALSE(h.IsRunning());
  EXPECT_FALSE(jest);
  eng::Pools().Create("Plan");
  h = Flow().StartSequence(Flow().CzekajNaPule("Plan", 5, &jest));
  EXPECT_FALSE(h.IsRunning()) << "a pool that is there is not waited for";
  EXPECT_TRUE(jest);
}

// Without a results screen (its template failed to load) the run end still finishes:
// next and exit come, and the input lock is cleared.
class NoResults : public ::testing::Test {
 protected:
  void SetUp() override {
    namespace fs = std::filesystem;
    dir = FreshDataFolder("noresults");
    assets = fs::temp_directory_path() / "burrowdragon-noresults-assets";
    fs::remove_all(assets);
    fs::create_directories(assets);
    const fs::path src = GAME_ASSETS_DIR;
    // Links to everything but the results screen's template.
    for (const auto& e : fs::directory_iterator(src)) {
      if (e.path().filename() != "resources")
        fs::create_directory_symlink(e.path(), assets / e.path().filename());
    }
    fs::create_directories(assets / "resources" / "Interface");
    for (const auto& e : fs::directory_iterator(src / "resources")) {
      if (e.path().filename() == "Interface") continue;
      fs::create_directory_symlink(e.path(), assets / "resources" / e.path().filename());
    }
    for (const auto& e : fs::directory_iterator(src / "resources" / "Interface")) {
      if (e.path().filename() == "Wynik.json") continue;
      fs::create_symlink(e.path(), assets / "resources" / "Interface" / e.path().filename());
    }
  }
  void TearDown() override {
    DataCr::CzekajNaZapisy();  // no save may land in the folder as it goes
    std::filesystem::remove_all(assets);
    std::filesystem::remove_all(dir);
  }
  fs::path dir, assets;
};

TEST_F(NoResults, TheRunEndStillShowsTheWayOnAndClearsTheLock) {
  eng::Engine engine(eng::EngineConfig{assets, true});
  engine.scenes().LoadScene("Main");
  DataCr::instance->InstDataKlas->Intro = true;
  ASSERT_TRUE(RunUntil(
      engine, [] { return Flow().Is(State::MenuGlowne) && !Flow().WczytujeCZekaj; }, 300));
  Flow().SetMyState(State::KoniecGry);
  ASSERT_TRUE(RunUntil(
      engine, [] { return !Flow().WczytujeCZekaj; }, 400));
  EXPECT_FALSE(Wynik::instance);
  EXPECT_TRUE(Flow().BtnNext->activeSelf());
  EXPECT_TRUE(Flow().BtnExitMenu->activeSelf());
}

}  // namespace
}  // namespace flow_test
