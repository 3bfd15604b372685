// The dragon's movement: the dive and its colliders, the physics step's limits, the
// jump out of the ground, and the feel the templates are tuned for.
#include <gtest/gtest.h>

#include <cmath>

#include "core/RunCounters.h"
#include "director/IntMenager.h"
#include "director/Master.h"
#include "platform/core/Time.h"
#include "platform/render/TrailRenderer.h"
#include "tests/player/DragonFixture.h"

namespace dragon_test {
namespace {

TEST_F(FlatGround, ADiveSwitchesTheMainColliderOffAndTheSecondOutOfTheWayUntilTheJump) {
  Dragon* d = BiegnacySmok();
  ASSERT_NE(d, nullptr);
  ASSERT_TRUE(d->NaKrawedzi()) << "landed and running on the surface";
  ASSERT_TRUE(d->myKol->enabled());
  EXPECT_EQ(d->myKol2->gameObject().layer(), Layers::DragonSecond.number);

  Palec(true);
  engine.RunFrames(1);
  EXPECT_TRUE(d->Nurkuj());
  EXPECT_FALSE(d->myKol->enabled());
  EXPECT_EQ(d->myKol2->gameObject().layer(), Layers::DragonDive.number);
  engine.RunFrames(20);
  EXPECT_TRUE(d->Nurkuj()) << "the dive lasts as long as the finger is down";
  EXPECT_TRUE(d->UnderGround());

  Palec(false);
  engine.RunFrames(1);
  EXPECT_FALSE(d->Nurkuj());
  EXPECT_EQ(d->myKol2->gameObject().layer(), Layers::DragonSecond.number)
      << "no loose body overlaps";
  EXPECT_FALSE(d->myKol->enabled()) << "only the jump out of the ground brings it back";

  ASSERT_TRUE(RunUntil(
      engine, [d] { return !d->UnderGround(); }, 120));
  engine.RunFrames(2);
  EXPECT_TRUE(d->myKol->enabled());
}

TEST_F(FlatGround, SpeedLimitsActOncePerPhysicsStepWhateverTheFrameRate) {
  Dragon* d = Smok(0, 50);
  d->Rig->SetGravityScale(0);
  d->Rig->SetLinearDrag(0);
  d->MaxSpeedX = 1;      // above it, 1 % off every step
  d->MinSpeedX = -1000;  // never below the minimum
  d->MaxSpeedY = 0;      // no vertical damping
  d->Rig->SetVelocity({10, 0});
  const double t0 = eng::Time::fixedTime();
  for (int i = 0; i < 30; ++i) engine.Frame(1.0 / 30);  // 1 s in 30 frames
  const int steps = static_cast<int>(std::lround((eng::Time::fixedTime() - t0) / 0.02));
  EXPECT_EQ(steps, 50);
  EXPECT_NEAR(d->Rig->velocity().x, 10 * std::pow(0.99, steps), 1e-3);
}

// The dragon's colliders pass through an enemy's body on the surface and in a dive;
// the enemy's own trigger handles the meeting.
TEST_F(FlatGround, TheDragonRunsAndDivesThroughAWalker) {
  for (bool nurkuje : {false, true}) {
    SCOPED_TRACE(nurkuje ? "diving" : "running");
    Dragon* d = BiegnacySmok();
    ASSERT_NE(d, nullptr);
    const float x0 = d->transform().position().x;
    auto walker = engine.resources().LoadPrefab("A_Pref/Zombie/World0/EnZom3Cywil");
    ASSERT_TRUE(walker);
    eng::Instantiate(*walker, {x0 + 3, nurkuje ? -1.0f : 0.0f, 0}, eng::Quat::identity());
    if (nurkuje) Palec(true);
    engine.RunFrames(60);
    if (nurkuje) Palec(false);
    EXPECT_GT(d->transform().position().x, x0 + 6) << "held at the walker";
    eng::Destroy(&d->gameObject());
    engine.RunFrames(1);
  }
}

// The tunnel, the trail and the dark disc round the digging dragon, shows only inside
// the ground: through a dive, the burst out, the jump and the next dive after a short
// hop, no trail point and no part of the disc lies above the surface (y 0).
TEST_F(FlatGround, TheTunnelShowsOnlyInsideTheGround) {
  Dragon* d = BiegnacySmok();
  ASSERT_TRUE(d->TrailPodstawowyZiemi && d->MaskaKolka);
  eng::TrailRenderer& trail = *d->TrailPodstawowyZiemi;
  int rysowane = 0;
  auto sprawdz = [&](int klatek) {
    for (int i = 0; i < klatek; ++i) {
      engine.RunFrames(1);
      for (int k = 0; k < trail.positionCount(); ++k) {
        ASSERT_LE(trail.GetPosition(k).y, 0.0f) << "trail point " << k;
      }
      if (trail.emitting) {
        ASSERT_LE(trail.transform().position().y, 0.0f) << "trail head";
      }
      rysowane += trail.positionCount();
      if (d->MaskaKolka->enabled()) {
        ASSERT_LE(d->MaskaKolka->bounds().max.y, 0.0f) << "the disc";
      }
    }
  };
  for (int skok = 0; skok < 3; ++skok) {
    SCOPED_TRACE(skok);
    Palec(true);
    sprawdz(40);
    Palec(false);
    sprawdz(skok == 0 ? 90 : 25);  // a whole jump, then short hops
  }
  EXPECT_GT(rysowane, 0) << "the dives left a trail";
}

TEST(DragonNumbers, JumpImpulseAndDiggingPitch) {
  Dragon d;
  struct {
    float timeG, sila;
  } skoki[] = {{0, 0}, {9.6f, 0}, {10, 0}, {20, 11}, {40, 12}};
  for (auto s : skoki) EXPECT_FLOAT_EQ(d.SilaWyskoku(s.timeG), s.sila) << s.timeG;
  EXPECT_FLOAT_EQ(Dragon::WysokoscDzwieku(15), 1);
  EXPECT_FLOAT_EQ(Dragon::WysokoscDzwieku(20), 1.3333334f);
  EXPECT_FLOAT_EQ(Dragon::WysokoscDzwieku(35), 1.3333334f);
}

// A dig of 25 physics steps leaves a timer of 20: the jump's blast power is 10 and the
// impulse 11 along the flight.
TEST_F(FlatGround, AJumpAfterADigOfHalfASecond) {
  eng::CreateGameObject("Master")->AddComponent<Master>();
  Dragon* d = Smok(0, 20);
  d->Rig->SetGravityScale(0);
  d->Rig->SetLinearDrag(0);
  d->myKol->SetEnabled(false);  // as after a dive that has just ended
  for (int i = 0; i < 25; ++i) d->TimeG += 0.02f * 40;
  d->Rig->SetVelocity({20, 0});
  const float m = d->Rig->mass();
  engine.RunFrames(2);
  EXPECT_FLOAT_EQ(Master::instance->MocBonbDrag, 10);
  EXPECT_TRUE(d->myKol->enabled());
  EXPECT_FLOAT_EQ(d->TimeG, 0);
  EXPECT_NEAR(d->Rig->velocity().x, 20 + 11 / m, 0.3f);
}

TEST_F(FlatGround, AHeldFingerKeepsTheUndergroundDampingAtItsStart) {
  Dragon* d = BiegnacySmok();
  Palec(true);
  engine.RunFrames(40);
  ASSERT_TRUE(d->UnderGround());
  EXPECT_LT(d->TimeNurkPodzT, 0.72f) << "each held-finger report puts it back to 0.7";
  Palec(false);
}

// A finger held while landing from a jump: the held finger keeps the underground
// damping at its start, and at running speed the held dive's lift (the upward force
// that grows with the forward speed) outweighs the dragon, so it dives in, turns and
// drifts back up under the surface while it stays underground.
TEST_F(FlatGround, AFingerHeldIntoTheGroundFromTheAirDivesThenDriftsUp) {
  Dragon* d = Smok(0, 2);
  d->Rig->SetVelocity({22, -12});
  Palec(true);
  ASSERT_TRUE(RunUntil(
      engine, [d] { return d->UnderGround(); }, 60));
  float najglebiej = 0;
  bool wGore = false;
  for (int i = 0; i < 150; ++i) {
    engine.RunFrames(1);
    ASSERT_TRUE(d->UnderGround() && d->Nurkuj()) << "frame " << i;
    EXPECT_LT(d->TimeNurkPodzT, 0.72f);
    najglebiej = std::min(najglebiej, Y(*d));
    wGore = wGore || (d->Rig->velocity().y > 0.3f && Y(*d) > najglebiej + 0.05f);
  }
  Palec(false);
  EXPECT_LT(najglebiej, -1.0f) << "it dives in";
  EXPECT_TRUE(wGore) << "and the lift turns it back up";
}

// What the templates are tuned for: holding dives and keeps digging, letting go bursts
// out in a jump.
TEST_F(FlatGround, HoldingDigsAndLettingGoBurstsOutInAJump) {
  Dragon* d = BiegnacySmok();
  const int64_t skoki = eng::RunSummary::Get(RunCounters::Jumps);
  Palec(true);
  engine.RunFrames(30);
  EXPECT_TRUE(d->UnderGround()) << "half a second of holding takes it under";
  int pod = 0;
  float najglebiej = 0;
  for (int i = 0; i < 180; ++i) {
    engine.RunFrames(1);
    pod += d->UnderGround() ? 1 : 0;
    najglebiej = std::min(najglebiej, Y(*d));
  }
  EXPECT_GE(pod, 170) << "three seconds more of holding, almost all of them underground";
  EXPECT_LT(najglebiej, -1.5f) << "it digs below the surface";
  EXPECT_GT(najglebiej, -25.0f) << "not down to the bottom of the world";

  Palec(false);
  ASSERT_TRUE(RunUntil(
      engine, [d] { return !d->UnderGround(); }, 60));
  EXPECT_GT(d->Rig->velocity().y, 8) << "it leaves the ground rising fast";
  EXPECT_EQ(eng::RunSummary::Get(RunCounters::Jumps), skoki + 1) << "counted in the run summary";
  float szczyt = 0;
  for (int i = 0; i < 90; ++i) {
    engine.RunFrames(1);
    szczyt = std::max(szczyt, Y(*d));
  }
  EXPECT_GT(szczyt, 2.5f) << "a jump well above its own size";
}

}  // namespace
}  // namespace dragon_test
