// The finger dragon and its lightning, and the walking giant, on flat ground.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "core/Layers.h"
#include "core/RunCounters.h"
#include "director/DataCr.h"
#include "director/IntMenager.h"
#include "director/Master.h"
#include "platform/core/PoolManager.h"
#include "platform/core/RunSummary.h"
#include "platform/core/SpawnPool.h"
#include "platform/input/Gesture.h"
#include "platform/io/DataFolder.h"
#include "player/CzarnySmokF.h"
#include "player/DragonChild.h"
#include "player/Dragon_Finger.h"
#include "player/Godzilla.h"
#include "player/ObslugaSpine.h"
#include "player/PiskGodzilli.h"
#include "player/Player.h"
#include "tests/player/DragonFixture.h"

namespace dragon_test {
namespace {

namespace fs = std::filesystem;

// Puts the special dragons on flat ground and checks them through their public fields, the hub's
// flags, the run counters and the number of objects out of pool "P". The fixture sets up the
// counters, the pool and the hub first, because the prefabs are spawned into that scene
// afterwards. A dragon test then spawns its prefab, lets frames pass so the components start, and
// either calls their methods by hand with a chosen step or lets the engine run. Giant builds on
// the same fixture, and the last tests cover the companion's pull, the black dragon's legs and the
// cutter's marks.
class SpecialDragons : public FlatGround {
 protected:
  void SetUp() override {
    FlatGround::SetUp();
    RunCounters::Register();
    if (!eng::Pools().Exists("P")) eng::Pools().Create("P");
    hub = eng::CreateGameObject("Master")->AddComponent<Master>();
  }
  eng::GameObject* Szablon(const std::string& path, eng::Vec3 at) {
    auto prefab = engine.resources().LoadPrefab(path);
    return prefab ? eng::Instantiate(*prefab, at, eng::Quat::identity()) : nullptr;
  }
  static int64_t Ile(eng::WholeCount c) { return eng::RunSummary::Get(c); }

  Master* hub = nullptr;
};

TEST_F(SpecialDragons, TheFingerDragonStrikesOnlyWhereGroundIsAndGoesAfterTwenty) {
  eng::GameObject* o = Szablon("Dragons/Palec", {0, 10, 0});
  ASSERT_NE(o, nullptr);
  EXPECT_EQ(o->GetComponent<Dragon>(), nullptr) << "it flies by itself, with no dive";
  auto* f = o->GetComponent<Dragon_Finger>();
  ASSERT_NE(f, nullptr);
  engine.RunFrames(1);
  EXPECT_TRUE(hub->FingerDragon);
  const int64_t przed = Ile(RunCounters::Strikes);
  const int wPuli = eng::Pools().Get("P")->spawnedCount();
  f->Uderz({5000, 10, -10});  // no ground under this point
  EXPECT_EQ(f->LiczbaStrzalow, Dragon_Finger::kStrzaly) << "a tap into the sky is free";
  // With 20 strikes to begin with, these 19 leave one, and the dragon must still be in place. No
  // frame runs between them, so no bolt can expire and leave the pool's count short.
  for (int i = 0; i < Dragon_Finger::kStrzaly - 1; ++i) f->Uderz({3, 10, -10});
  EXPECT_EQ(f->LiczbaStrzalow, 1);
  EXPECT_EQ(eng::Pools().Get("P")->spawnedCount() - wPuli, Dragon_Finger::kStrzaly - 1)
      << "one bolt a strike";
  EXPECT_TRUE(hub->FingerDragon);
  f->Uderz({3, 10, -10});
  EXPECT_EQ(Ile(RunCounters::Strikes) - przed, Dragon_Finger::kStrzaly);
  EXPECT_FALSE(hub->FingerDragon) << "the twentieth strike swaps the dragon back";
}

// Calls Lot with a step of 1 and reads the change in PoxY: 10 up when low, 10 down when high, 5 up
// with no ground. The field and the body are put at 40 together so that both heights agree.
TEST_F(SpecialDragons, TheFingerDragonKeepsAboutTwentyAboveTheGroundAndClimbsOverNone) {
  eng::GameObject* o = Szablon("Dragons/Palec", {0, 10, 0});
  auto* f = o->GetComponent<Dragon_Finger>();
  engine.RunFrames(1);
  const float y0 = f->PoxY;
  f->Lot(1);
  EXPECT_FLOAT_EQ(f->PoxY, y0 + 10) << "10 above the ground: up";
  f->PoxY = 40;
  o->GetComponent<eng::Rigidbody2D>()->SetPosition({0, 40});
  f->Lot(1);
  EXPECT_FLOAT_EQ(f->PoxY, 30) << "40 above the ground: down";
  f->PozX = 5000;
  o->GetComponent<eng::Rigidbody2D>()->SetPosition({5000, 40});
  // PoxY is still 30 from the step before, although the body was put back at 40, so the 35 is 30 +
  // 5 and not 40 - 5.
  f->Lot(1);
  EXPECT_FLOAT_EQ(f->PoxY, 35) << "no ground below: a slow climb";
}

TEST_F(SpecialDragons, TheFingerHintPausesOncePerProfileAndItsButtonUnpauses) {
  const fs::path dir = fs::temp_directory_path() / "burrow-finger-hint";
  fs::remove_all(dir);
  // Set before DataCr is made, so the profile works in this emptied folder and a hint flag left by
  // an earlier run cannot spoil the first check.
  eng::DataFolder::Init(dir);
  DataCr* dane = eng::CreateGameObject("DataCr")->AddComponent<DataCr>();
  dane->InstDataKlas->Intro = true;  // straight to the game, no story
  dane->InstDataKlas->Tutorial = true;
  auto* flow = eng::CreateGameObject("IntMenager")->AddComponent<IntMenager>();
  flow->MyStateT = static_cast<int>(IntMenager::State::Gra);
  eng::GameObject* o = Szablon("Dragons/Palec", {0, 10, 0});
  // 75 frames are 1.25 s at 60 a second. The second dragon below gets the same time, so its
  // silence is not just a shorter wait.
  engine.RunFrames(75);
  EXPECT_TRUE(dane->InstDataKlas->Tutorial3);
  EXPECT_TRUE(hub->Pauza);
  ASSERT_TRUE(flow->OknoOtwarte);
  EXPECT_EQ(flow->OknoOtwarte->name(), "WinTutFinger");
  flow->Btn_PauzaOff();
  EXPECT_FALSE(hub->Pauza) << "closing the hint lets the game go on";
  eng::Destroy(o);
  engine.RunFrames(1);
  Szablon("Dragons/Palec", {0, 10, 0});
  engine.RunFrames(75);
  EXPECT_FALSE(hub->Pauza) << "a second finger dragon of the profile gives no hint";
  // Has to come before the folder is removed, or a save still being written could meet the
  // deletion halfway.
  DataCr::CzekajNaZapisy();
  fs::remove_all(dir);
}

class Giant : public SpecialDragons {
 protected:
  // A failed ASSERT in SetUp keeps the test body from running, so the tests below use o and g
  // without checking them again.
  void SetUp() override {
    SpecialDragons::SetUp();
    o = Szablon("Dragons/Godzilla", {0, 1.6f, 0});
    ASSERT_NE(o, nullptr);
    g = o->GetComponent<Godzilla>();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(o->GetComponent<Dragon>(), nullptr);
    ASSERT_NE(o->GetComponent<Player>(), nullptr);
    engine.RunFrames(1);
  }
  eng::GameObject* o = nullptr;
  Godzilla* g = nullptr;
};

TEST_F(Giant, ItComesInWithALeapAndLandsWithABlast) {
  EXPECT_TRUE(g->JumpB) << "a super jump at once";
  const int64_t przed = Ile(RunCounters::GiantBlasts);
  ASSERT_TRUE(RunUntil(
      engine, [&] { return !g->JumpB; }, 600));
  EXPECT_FALSE(g->SuperJumpB);
  EXPECT_GE(Ile(RunCounters::GiantBlasts) - przed, 1);
  EXPECT_NEAR(g->Rig->velocity().x, Godzilla::kMarsz, 1e-3f) << "then it walks";
}

// Gracz() gives the giant's transform only while its object is active. Callers must be ready for
// null even though the object itself still exists.
TEST_F(Giant, IsTheDragonTheStreamingAndTheCameraFollow) {
  EXPECT_EQ(Dragon::instance.get(), nullptr) << "no dive controller";
  EXPECT_EQ(Player::Gracz(), &o->transform());
  o->SetActive(false);
  EXPECT_EQ(Player::Gracz(), nullptr) << "a dead dragon's body is switched off";
}

// At ten shots a second the half-second step would be worth five, yet one call fires once: the
// rest are not made up. The 60 short steps add one more second and 9 or 10 more shots, hence a
// total of 10 or 11.
TEST_F(Giant, ItFiresAtMostOnceAFrameAndTenTimesASecond) {
  g->Dotyk = true;
  g->Strzelaj(0.5f);
  EXPECT_EQ(g->Strzaly, 1) << "one long frame, one shot";
  for (int i = 0; i < 60; ++i) g->Strzelaj(1.0f / 60);
  EXPECT_LE(g->Strzaly, 11);
  EXPECT_GE(g->Strzaly, 10);
}

TEST_F(Giant, TheAimSettlesAtTenWhileFiringAndSwingsWhenLetGo) {
  g->Dotyk = true;
  for (int i = 0; i < 120; ++i) g->Celuj(1.0f / 60);
  EXPECT_NEAR(g->AngleNew, g->MinAngle, 1e-3f);
  g->Dotyk = false;
  float najwyzej = 0;
  for (int i = 0; i < 120; ++i) {
    g->Celuj(1.0f / 60);
    // The peak is kept during the loop because after two seconds the aim has already turned at
    // MaxAngle, so its final value is lower.
    najwyzej = std::max(najwyzej, g->AngleNew);
  }
  EXPECT_NEAR(najwyzej, g->MaxAngle, 1);
  EXPECT_EQ(g->Kierunek, -1) << "on its way back down";
}

TEST_F(Giant, ATapLeapsOnlyWhenTheGiantIsStuck) {
  ASSERT_TRUE(RunUntil(
      engine, [&] { return !g->JumpB; }, 600));
  struct Case {
    float vx;
    // The speed is rounded before it is judged: 3.4 becomes 3 and counts as stuck, while 3.5 and
    // 4.5 both become 4 and do not.
    bool skacze;
  } cases[] = {{3.4f, true}, {3.5f, false}, {4.5f, false}};  // whole numbers, halves to even
  for (const Case& c : cases) {
    SCOPED_TRACE(c.vx);
    g->SuperJumpB = false;
    g->MyREalVel = {c.vx, 0};
    g->On_TouchStart(eng::Gesture{});
    EXPECT_EQ(g->SuperJumpB, c.skacze);
  }
}

TEST_F(Giant, OnlyTheFirstUpwardSwipeOfATouchJumps) {
  ASSERT_TRUE(RunUntil(
      engine, [&] { return !g->JumpB; }, 600));
  engine.RunFrames(2);
  ASSERT_TRUE(g->Grounded);
  eng::Gesture w;
  w.swipe = eng::SwipeDirection::Up;
  g->On_Swipe(w);
  EXPECT_TRUE(g->JumpB);
  // With the jump cleared by hand, only the touch still being held can refuse the second swipe.
  // On_TouchUp lifts that refusal.
  g->JumpB = false;  // as if it had landed already
  g->On_Swipe(w);
  EXPECT_FALSE(g->JumpB) << "the same touch's second swipe";
  g->On_TouchUp(w);
  g->On_Swipe(w);
  EXPECT_TRUE(g->JumpB) << "a new touch";
}

}  // namespace
}  // namespace dragon_test

namespace dragon_test {
namespace {

TEST(Companion, IsPulledBackOnlyWhenMoreThanThreeToEitherSide) {
  struct {
    float x;
    bool ciagnie;
  } cases[] = {{3, false}, {-3, false}, {3.01f, true}, {-3.01f, true}, {0, false}};
  // The offset of 10 shows that distance counts and not place: 13 against 10 is exactly 3 and does
  // not pull, 13.01 does.
  for (const auto& c : cases) EXPECT_EQ(DragonChild::Ciagnie(10 + c.x, 10), c.ciagnie) << c.x;
}

class BlackLegs : public SpecialDragons {};

TEST_F(BlackLegs, RunOnTheGroundAndKeepTheAnimatedPoseInTheAirAfterADig) {
  Dragon* d = Smok(0, 0.61f, "Dragons/SmokCzarny");
  ASSERT_NE(d, nullptr);
  auto* nogi = d->gameObject().GetComponentInChildren<ObslugaSpine>();
  ASSERT_NE(nogi, nullptr);
  auto* kroki = nogi->gameObject().GetComponent<CzarnySmokF>();
  ASSERT_NE(kroki, nullptr);
  ASSERT_TRUE(RunUntil(
      engine, [&] { return nogi->NaZiemi; }, 120))
      << "stands on the ground";
  engine.RunFrames(30);
  EXPECT_TRUE(nogi->Biegnie);
  EXPECT_NEAR(nogi->ZmiennaAlpha(), 0, 1e-4f) << "the feet take the ground";
  // Up in the air after a dig, with ground still within reach below: no running.
  d->SetEnabled(false);  // hold the dive's own flags as a dig left them
  // The flag and the height are set together, and ZmiennaAlpha must then go from 0, feet on the
  // ground, to 1, the animated pose.
  d->BylPodZiemia = true;
  d->Rig->SetPosition({d->Rig->position().x, 2.5f});
  engine.RunFrames(30);
  EXPECT_FALSE(nogi->NaZiemi);
  EXPECT_FALSE(nogi->Biegnie);
  EXPECT_NEAR(nogi->ZmiennaAlpha(), 1, 1e-4f);
  const int przed = kroki->Kroki;
  kroki->LPstopa();
  EXPECT_EQ(kroki->Kroki, przed) << "no footstep while not running";
}

}  // namespace
}  // namespace dragon_test

namespace dragon_test {
namespace {

TEST_F(SpecialDragons, TheCutterMarksOnlyInsideBuildings) {
  eng::GameObject* dom = eng::CreateGameObject("Dom");
  dom->SetLayer(14);
  dom->transform().SetPosition({5, 5, 0});
  dom->AddComponent<eng::BoxCollider2D>()->SetSize({4, 4});
  eng::GameObject* o = eng::CreateGameObject("Piskacz");
  o->transform().SetPosition({0, 5, 0});
  auto* rig = o->AddComponent<eng::Rigidbody2D>();
  rig->SetGravityScale(0);
  rig->SetBodyType(eng::RigidbodyType2D::Kinematic);
  auto* p = o->AddComponent<PiskGodzilli>();
  p->Speed = 10;  // 0.2 a physics step
  p->ZiemiaLayer = Layers::Ground | Layers::Buildings;
  engine.RunFrames(75);  // 12.5 units: through the 4 wide house and out
  EXPECT_GT(o->transform().position().x, 10);
  // A mark every step inside the house's 4 units, none outside it.
  EXPECT_GE(p->Slady, 19);
  EXPECT_LE(p->Slady, 21);
  EXPECT_GE(p->LastPlamaPoz.x, 3);
  EXPECT_LE(p->LastPlamaPoz.x, 7);
}

}  // namespace
}  // namespace dragon_test
