/*
 * Checks the hub's control of time, its clean-up of pooled objects and its handling of death and
 * revives. The first half builds the hub and the audio manager by hand, adding a camera, a dragon
 * and a pool where objects are cleaned up; the second half loads the main scene and enters a run.
 * Time is driven by RunFrames at 60 frames a second, so the frame counts are durations: 180 frames
 * are three seconds. Many tests stop just before and just after a deadline to pin it down. The
 * managers have to exist before the run state is set, because entering it starts the run.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "core/RunCounters.h"
#include "director/AudioManager.h"
#include "director/Inventory.h"
#include "director/Master.h"
#include "director/PlayerManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Assets.h"
#include "platform/core/PoolManager.h"
#include "platform/core/SpawnPool.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/Camera.h"
#include "player/Dragon.h"
#include "tests/director/FlowFixture.h"
#include "tests/support/ParamName.h"

namespace {

// The hub and the audio manager on their own, without a game flow (so never in a run).
class HubAlone : public ::testing::Test {
 protected:
  void SetUp() override {
    RunCounters::Register();
    audio = eng::CreateGameObject("AudioManager")->AddComponent<AudioManager>();
    hub = eng::CreateGameObject("Master")->AddComponent<Master>();
  }
  eng::Engine engine;
  AudioManager* audio = nullptr;
  Master* hub = nullptr;
};

struct FactorCase {
  float factor;
  float fixedStep;
};

class TimeFactor : public HubAlone, public ::testing::WithParamInterface<FactorCase> {};

TEST_P(TimeFactor, ReachesTimeScaleFixedStepAndTheThreeSlowedBanks) {
  const FactorCase c = GetParam();
  // Given a pitch of its own before the change, so that a factor wrongly spread to this bank would
  // show.
  audio->Audio4[2]->SetPitch(1.3f);
  hub->Set_time(c.factor);
  EXPECT_FLOAT_EQ(eng::Time::timeScale(), c.factor);
  EXPECT_FLOAT_EQ(eng::Time::fixedDeltaTime(), c.fixedStep);
  ASSERT_EQ(audio->AudioSourcesGroup1.size(), 15u);
  for (auto& s : audio->AudioSourcesGroup1) EXPECT_FLOAT_EQ(s->pitch(), c.factor);
  EXPECT_FLOAT_EQ(audio->Audio4[2]->pitch(), 1.3f) << "bank 4 keeps its own pitch";
  EXPECT_FLOAT_EQ(audio->MusicSource->pitch(), 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Factors, TimeFactor,
                         ::testing::Values(FactorCase{1, 0.02f}, FactorCase{0.5f, 0.01f},
                                           FactorCase{0.05f, 0.002f},  // the floor
                                           FactorCase{0.0001f, 0.002f}),
                         [](const auto& row) {
                           return "Factor" + test_support::ParamName(row.param.factor);
                         });

TEST_F(HubAlone, TheLastSlowMotionRequestWins) {
  hub->SlowMooo(0.2f, 0.5f);
  // Ten frames are about 0.17 s, less than the 0.5 s asked for, so the first request is still
  // running when the second arrives. If both went on, the first would keep pulling toward 0.2.
  engine.RunFrames(10);
  hub->SlowMooo(0.8f, 0.1f);
  engine.RunFrames(120);
  EXPECT_NEAR(hub->_time(), 0.8f, 1e-4);
  EXPECT_NEAR(eng::Time::timeScale(), 0.8f, 1e-4);
}

TEST_F(HubAlone, PauseAndTheFingerDragonOverrideTheTarget) {
  hub->Pauza = true;
  hub->SlowMooo(1, 0.06f);
  // Going from 1 to 0.0001 in 0.06 s of scaled time takes 0.06 * ln(10000) / 0.9999, about 0.55 s
  // or 33 frames, so 240 leave ample room.
  engine.RunFrames(240);
  EXPECT_NEAR(hub->_time(), 0.0001f, 1e-4) << "paused: toward 0.0001 whatever was asked";

  hub->Pauza = false;
  // Starts away from 1, so that ending at 1 proves the request moved the factor and was not simply
  // ignored.
  hub->Set_time(0.5f);
  hub->FingerDragon = true;
  hub->SlowMooo(0.05f, 0.08f);
  engine.RunFrames(30);
  EXPECT_FLOAT_EQ(hub->_time(), 1) << "the finger dragon keeps normal speed";
}

// A request: the factor it starts from, the one it aims at and its length in scaled seconds. from
// and to must differ, since the expected real time divides by their difference.
struct SlowCase {
  const char* name;
  float from, to, seconds;
};

class SlowMotionLength : public HubAlone, public ::testing::WithParamInterface<SlowCase> {};

// A slow motion lasts its seconds of scaled time, the time it is itself changing; so in
// real time a slow-down lasts longer than asked, T ln(from / to) / (from - to) where
// the factor moves linearly in scaled time.
TEST_P(SlowMotionLength, LastsItsSecondsOfScaledTimeAndLongerInRealTime) {
  const SlowCase c = GetParam();
  hub->Set_time(c.from);
  hub->SlowMooo(c.to, c.seconds);
  double scaled = 0, real = 0;
  float lastStep = 0;
  // The comparison is exact on purpose: the loop ends when the factor is set to the target itself,
  // not when it comes near. The 1000 frames only keep a request that never arrives from hanging
  // the test.
  for (int f = 0; f < 1000 && hub->_time() != c.to; ++f) {
    engine.RunFrames(1);
    lastStep = eng::Time::deltaTime();
    scaled += lastStep;
    real += eng::Time::unscaledDeltaTime();
  }
  ASSERT_FLOAT_EQ(hub->_time(), c.to);
  EXPECT_GE(scaled, c.seconds - 1e-4);
  EXPECT_LT(scaled, c.seconds + lastStep + 1e-4) << "it ends on the frame that passes its length";
  // From 1 to 0.5 over one second: ln(2) / 0.5 = 1.39 s. When the factor rises, the logarithm and
  // the difference are both negative, so the result stays positive: from 0.1 to 1 over 0.6 s gives
  // 0.6 * 2.303 / 0.9 = 1.54 s.
  const double chase = c.seconds * std::log(c.from / c.to) / (c.from - c.to);
  // The margin of 6% allows for whole frames: in the shortest case, 0.56 s, it comes to about two
  // of them.
  EXPECT_NEAR(real, chase, chase * 0.06);
  // A length counted in real time would give a ratio of 1. The smallest ratio among the cases is
  // 1.39, so 1.3 separates the two.
  EXPECT_GT(real, c.seconds * 1.3);
}

INSTANTIATE_TEST_SUITE_P(
    Requests, SlowMotionLength,
    ::testing::Values(SlowCase{"HalfSpeedOverASecond", 1, 0.5f, 1},           // 1.39 s real
                      SlowCase{"PauseOverFifthOfASecond", 1, 0.0001f, 0.2f},  // 1.84 s
                      SlowCase{"FingerBoostReturn", 0.1f, 1, 0.6f},           // 1.54 s
                      SlowCase{"PerfectJumpSlowDown", 1, 0.2f, 0.28f}),       // 0.56 s
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(HubAlone, SlowMotionRequestsAreCountedForTheSummary) {
  // Of the three requests only this one counts: its target is below 1 and the hub is not paused.
  hub->SlowMooo(0.3f, 0.1f);
  hub->SlowMooo(1, 0.1f);  // back to normal is not a slow motion
  hub->Pauza = true;
  hub->SlowMooo(0.001f, 0.1f);  // nor is a pause
  EXPECT_EQ(eng::RunSummary::Get(RunCounters::SlowMo), 1) << eng::RunSummary::Line();
}

// Frames until `count` reads `value`.
int FramesUntil(eng::Engine& engine, const int& count, int value) {
  // The count comes in by reference, so each turn reads the live field. The result is 0 when the
  // value is already there and -1 after 2000 frames. The match is exact, so a count that jumps
  // past the value is not found.
  for (int f = 0; f < 2000; ++f) {
    if (count == value) return f;
    engine.RunFrames(1);
  }
  return -1;
}

TEST_F(HubAlone, TheThreeSecondLoopRunsOnGameTimeOutsideARun) {
  // The count rises by 3 at each turn of the loop, 180 frames apart at normal speed. At half speed
  // three game seconds need six real ones, hence 360.
  EXPECT_EQ(FramesUntil(engine, hub->TimeInGame, 3), 180);
  EXPECT_EQ(FramesUntil(engine, hub->TimeInGame, 6), 180);
  hub->Set_time(0.5f);
  EXPECT_EQ(FramesUntil(engine, hub->TimeInGame, 9), 360) << "slow motion stretches it";
  EXPECT_EQ(hub->MyTime, 0) << "run time counts only in a run";
}

TEST_F(HubAlone, TheFrameRateEstimateIgnoresSlowMotion) {
  hub->Set_time(0.25f);
  engine.RunFrames(200);
  // At a factor of 0.25 a frame lasts 1/240 s of scaled time, so an estimate made from scaled time
  // would read 240 instead of 60.
  EXPECT_NEAR(hub->AvrFps, 60, 0.5);
}

// The off-screen clean-up with a dragon, a camera and the world pool.
class CleanUp : public HubAlone {
 protected:
  // The camera sits at the origin and sees 10 units up and down, so positions near zero are on
  // screen and the ones at -60 or -500 are far outside.
  void SetUp() override {
    HubAlone::SetUp();
    eng::GameObject* cam = eng::CreateGameObject("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform().SetPosition({0, 0, -10});
    cam->AddComponent<eng::Camera>()->orthographicSize = 10;
    eng::CreateGameObject("Dragon")->AddComponent<Dragon>();
    pool = eng::Pools().Create("P");
    kloc = std::make_shared<eng::Prefab>("Test/Kloc", std::make_unique<eng::GameObject>("Kloc"));
  }
  // Spawning alone is not enough: the hub only looks at objects registered with it, so the helper
  // does both steps.
  eng::GameObject* Spawn(eng::Vec3 at) {
    eng::GameObject* g = pool->Spawn(kloc, at, eng::Quat::identity());
    hub->ZapiszObiektPooli(g->transform());
    return g;
  }
  eng::SpawnPool* pool = nullptr;
  std::shared_ptr<eng::Prefab> kloc;
};

TEST_F(CleanUp, ReturnsEveryObjectFarOffScreenInOnePass) {
  // The first two are registered one after the other. Removing an entry moves the next into its
  // place, so a walk that then steps on would miss the second.
  eng::GameObject* left1 = Spawn({-60, 0, 0});
  eng::GameObject* left2 = Spawn({-70, 0, 0});
  eng::GameObject* below = Spawn({0, -500, 0});
  eng::GameObject* seen = Spawn({2, 0, 0});
  engine.RunFrames(181);
  EXPECT_FALSE(pool->IsSpawned(left1));
  EXPECT_FALSE(pool->IsSpawned(left2)) << "its neighbour in the list was returned in the same pass";
  EXPECT_FALSE(pool->IsSpawned(below));
  EXPECT_TRUE(pool->IsSpawned(seen));
  // The object still on screen keeps its entry, so a later pass can return it.
  EXPECT_EQ(hub->MojaPoolaObj_.size(), 1u);
}

TEST_F(CleanUp, NeverHandsTheSameObjectBackTwice) {
  eng::GameObject* a = Spawn({-60, 0, 0});
  hub->ZapiszObiektPooli(a->transform());  // a second registration of the same spawn
  EXPECT_EQ(hub->MojaPoolaObj_.size(), 1u);
  pool->Despawn(a);  // back by other means
  // The same object comes back for a new user while the hub still holds the entry of the first
  // spawn. It stands on screen at x = 5, where a current entry would be kept, so the empty list at
  // the end shows that the old entry was recognised as outdated and dropped.
  eng::GameObject* b = pool->Spawn(kloc, {5, 0, 0}, eng::Quat::identity());
  ASSERT_EQ(a, b) << "the pool hands the parked copy out again";
  engine.RunFrames(181);
  EXPECT_TRUE(pool->IsSpawned(b)) << "the new user keeps its object";
  EXPECT_TRUE(hub->MojaPoolaObj_.empty());
}

TEST_F(CleanUp, WithoutADragonNothingIsReturned) {
  eng::GameObject* left = Spawn({-60, 0, 0});
  // The object is as far out as one returned in the first clean-up test; the inactive dragon is
  // the only difference.
  Dragon::instance->gameObject().SetActive(false);
  engine.RunFrames(181);
  EXPECT_TRUE(pool->IsSpawned(left));
}

}  // namespace

// ---- in the main scene, in a run ----

namespace flow_test {
namespace {

Master& Hub() { return *Master::instance; }

// The main scene in a real run. The statistics and the inventory are created before SetMyState,
// because that call performs the run start.
class HubRun : public MenuFlow {
 protected:
  void SetUp() override {
    MenuFlow::SetUp();
    stats = eng::CreateGameObject("PlayerManager")->AddComponent<PlayerManager>();
    eng::CreateGameObject("Inventory")->AddComponent<Inventory>();
    DataCr::instance->InstDataKlas->UgradeArmorDragon[0] = 2;
    Flow().SetMyState(State::Gra);
    engine.RunFrames(2);
  }
  PlayerManager* stats = nullptr;
};

TEST_F(HubRun, AHeldReviveIsSpentAfterTwoPointThreeSecondsAndTheRunGoesOn) {
  Hub().ReviveLiczba = 1;
  Hub().GameOver();
  // 135 frames are 2.25 s and 141 are 2.35 s, so the two groups of checks stand on either side of
  // the 2.3 s deadline.
  engine.RunFrames(135);  // 2.25 s
  EXPECT_TRUE(Hub().GameOverB);
  EXPECT_EQ(Hub().ReviveLiczba, 1);
  engine.RunFrames(6);
  EXPECT_FALSE(Hub().GameOverB);
  EXPECT_EQ(Hub().ReviveLiczba, 0);
  EXPECT_TRUE(Flow().Is(State::Gra));
  EXPECT_EQ(Hub().IleRazyPytamORevive, 1) << "no pop-up while a revive is held";
  EXPECT_FLOAT_EQ(stats->LifeMaxSetup, 3);
  EXPECT_FLOAT_EQ(stats->Life(), 3);
  EXPECT_EQ(stats->ZamianySmoka, 1);
  EXPECT_EQ(stats->OstatniSmok, "Dragons/SmokCzerwony");
}

TEST_F(HubRun, WithNoReviveHeldTheOfferComesAtOnce) {
  Hub().GameOver();
  engine.RunFrames(2);
  EXPECT_EQ(Hub().IleRazyPytamORevive, 0) << "the one offer of the run is made";
  // Either outcome is accepted, since whether the pop-up opens is not what this test settles;
  // staying in the run with neither would fail.
  EXPECT_TRUE(Flow().OknoPupUpp || Flow().Is(State::KoniecGry))
      << "the pop-up decides, or without one the run ends as if refused";
}

TEST_F(HubRun, ASecondDeathWithoutOffersEndsTheRunAfterTwoPointThreeSeconds) {
  // With the offer already used and no revive held, nothing can interrupt the end of the run.
  Hub().IleRazyPytamORevive = 0;
  Hub().GameOver();
  Hub().GameOver();  // ignored while the first is handled
  engine.RunFrames(135);
  EXPECT_TRUE(Flow().Is(State::Gra));
  engine.RunFrames(6);
  EXPECT_TRUE(Flow().Is(State::KoniecGry));
  EXPECT_EQ(eng::RunSummary::Get(RunCounters::Deaths), 1);
}

TEST_F(HubRun, AForcedEndIgnoresHeldRevives) {
  Hub().ReviveLiczba = 2;
  // The flag has to be set before the exit call. No frame is run afterwards, so the state must
  // change within the call itself, and both revives stay.
  Hub().WyjscieWymuszone = true;
  Hub().WyjscieZGry();
  EXPECT_TRUE(Flow().Is(State::KoniecGry));
  EXPECT_EQ(Hub().ReviveLiczba, 2);
}

TEST_F(HubRun, TheRevivePointLeavesPlacesWhereTheDragonMayNotComeBack) {
  eng::GameObject* wall = eng::CreateGameObject("Budynek");
  wall->SetLayer(14);
  // Centred on the origin, 4 wide and 10 high. The search starts inside it at y = -1 and climbs in
  // steps of 4 until a point is free.
  wall->AddComponent<eng::BoxCollider2D>()->SetSize({4, 10});  // y -5..5
  engine.RunFrames(2);
  Hub().OstaniaPozycja = {0, -1, 0};
  Hub().ReviveLiczba = 1;
  Hub().WyjscieZGry();
  EXPECT_FLOAT_EQ(stats->OstatniaPozSmoka.y, 7) << "-1, 3 (inside), 7 (free)";
  EXPECT_EQ(CountRoots("Blyskwaica"), 0) << "the flash goes under the run container";
}

TEST_F(HubRun, RunTimeCountsOnlyInARunAndTheLoopGoesOnAfterIt) {
  int before = Hub().TimeInGame;
  engine.RunFrames(181);
  EXPECT_EQ(Hub().MyTime, 3);
  Flow().SetMyState(State::KoniecGry);
  // Twice 181 frames are two turns of the loop. The first adds 3 to both counts, the second only
  // to TimeInGame, which therefore grows by 6.
  engine.RunFrames(181);
  EXPECT_EQ(Hub().MyTime, 3);
  EXPECT_EQ(Hub().TimeInGame, before + 6);
}

TEST_F(HubRun, TheRunStartResetsTheRunButNotTheHeldRevives) {
  Hub().ReviveLiczba = 2;
  Hub().IleRazyPytamORevive = 0;
  // Any live transform will do as an entry, since the check is only that the list is emptied.
  Hub().MojaPoolaObj_.emplace_back(&Flow().transform());
  stats->MozgiCollected = 7;
  Hub().ResetGame();
  EXPECT_EQ(Hub().ReviveLiczba, 2);
  EXPECT_EQ(Hub().IleRazyPytamORevive, 1);
  EXPECT_TRUE(Hub().MojaPoolaObj_.empty());
  EXPECT_EQ(stats->MozgiCollected, 0);
}

// The 8-second loop on its own: the mode says "run" without the run start, which
// starts a loop of its own.
class ZombieLoop : public MenuFlow {
 protected:
  void SetUp() override {
    MenuFlow::SetUp();
    Flow().MyStateT = static_cast<int>(State::Gra);
  }
};

TEST_F(ZombieLoop, ChecksEveryEightSecondsAndOnceMoreAfterTheRun) {
  eng::SeqHandle loop = Flow().StartSequence(Hub().SprawdzaCzySpZombi());
  // The check is due at frame 480, so 479 frames must show none and two more must show one.
  engine.RunFrames(479);
  EXPECT_EQ(Hub().SprawdzeniaZombi, 0);
  engine.RunFrames(2);
  EXPECT_EQ(Hub().SprawdzeniaZombi, 1);
  engine.RunFrames(120);  // 10 s into the run
  Flow().MyStateT = static_cast<int>(State::KoniecGry);
  // The run ends at about frame 601, with the second check due at 960. These frames reach 1201,
  // still short of a third at 1440, so it is the handle, not the count, that proves the loop has
  // stopped.
  engine.RunFrames(600);
  EXPECT_EQ(Hub().SprawdzeniaZombi, 2) << "the wait that was running ends in one more check";
  EXPECT_FALSE(loop.IsRunning());
}

TEST_F(ZombieLoop, StartedOutsideARunEndsAtOnce) {
  Flow().MyStateT = static_cast<int>(State::KoniecGry);
  eng::SeqHandle loop = Flow().StartSequence(Hub().SprawdzaCzySpZombi());
  // Ten seconds, longer than one wait, so a loop that slept first and looked at the state
  // afterwards would be caught by its check.
  engine.RunFrames(600);
  EXPECT_EQ(Hub().SprawdzeniaZombi, 0);
  EXPECT_FALSE(loop.IsRunning());
}

}  // namespace
}  // namespace flow_test
