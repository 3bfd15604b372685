// Run statistics: the underground timer and its damage, the life bar, the boost meter
// and the dragon swap.
#include <gtest/gtest.h>

#include "director/Inventory.h"
#include "director/Master.h"
#include "director/PlayerManager.h"
#include "platform/core/Resources.h"
#include "platform/core/Time.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/ui/UISprite.h"
#include "player/Dragon.h"
#include "player/Player.h"
#include "tests/director/FlowFixture.h"
#include "tests/support/ParamName.h"

namespace flow_test {
namespace {

// Valid only while a PlayerManager lives; each fixture here makes sure of one first.
PlayerManager& Pm() { return *PlayerManager::instance; }

// The statistics with a dragon that is underground whenever the test says so.
class Timer : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::CreateGameObject("PlayerManager")->AddComponent<PlayerManager>();
    smok = eng::CreateGameObject("Smok")->AddComponent<Dragon>();
    // Written straight to the field, so the effects of SetLife, such as the hurt mark, stay out of
    // the starting state.
    Pm().LifeT = 3;
  }
  // The flag comes first, because the timer runs only while the dragon is underground and stops
  // once the flag is cleared.
  void Zanurz() {
    smok->UnderGroundT = true;
    Pm().PodZiemiaNaliczaj();
  }
  eng::Engine engine;
  Dragon* smok = nullptr;
};

// An allowance in seconds and the first tick, at ten a second, that reaches it. 2.5 + 1 / 1.5 is
// about 3.17: tick 31 is 3.1 and still free, tick 32 is the first to cost.
struct Limit {
  float allowance;
  int firstCostlyTick;
};

class UndergroundAllowance : public Timer, public ::testing::WithParamInterface<Limit> {};

// Whole ticks are counted: twenty-five tenths must reach 2.5 exactly.
TEST_P(UndergroundAllowance, TheFirstTickThatUsesItUpCostsATenth) {
  const Limit c = GetParam();
  Pm().MaxTimeUnderGround = c.allowance;
  Zanurz();
  // Stops one tick short of the limit, where life must still be whole, then goes one further to
  // see the first tenth lost. The frame limits only end a timer that does not count.
  ASSERT_TRUE(RunUntil(
      engine, [&] { return Pm().TikiPodZiemia == c.firstCostlyTick - 1; }, 2000));
  EXPECT_FLOAT_EQ(Pm().LifeT, 3) << "surfacing now costs nothing";
  ASSERT_TRUE(RunUntil(
      engine, [&] { return Pm().TikiPodZiemia == c.firstCostlyTick; }, 20));
  EXPECT_FLOAT_EQ(Pm().LifeT, 2.9f);
  // The limit is inclusive: reaching the allowance exactly already counts as over it.
  EXPECT_TRUE(Pm().PonadLimit(c.firstCostlyTick));
  EXPECT_FALSE(Pm().PonadLimit(c.firstCostlyTick - 1));
}

INSTANTIATE_TEST_SUITE_P(Levels, UndergroundAllowance,
                         ::testing::Values(Limit{2.5f, 25}, Limit{2.5f + 1 / 1.5f, 32},
                                           Limit{4.5f, 45}),
                         [](const auto& row) {
                           return "Tick" + std::to_string(row.param.firstCostlyTick);
                         });

TEST_F(Timer, SurfacingStopsTheTimerAndAFullBarComesBack) {
  Pm().MaxTimeUnderGround = 2.5f;
  Zanurz();
  Pm().PodZiemiaNaliczaj();  // a second start while it runs is ignored
  ASSERT_TRUE(RunUntil(
      engine, [&] { return Pm().TikiPodZiemia == 10; }, 200));
  EXPECT_FLOAT_EQ(Pm().TimeUnderGround(), 1.0f);
  smok->UnderGroundT = false;
  // Eight frames are 0.13 s, longer than one tenth-second tick, so the timer has had its chance to
  // see the cleared flag and reset.
  engine.RunFrames(8);
  EXPECT_FALSE(Pm().JestPodZiemia);
  EXPECT_FLOAT_EQ(Pm().TimeUnderGround(), 0);
  EXPECT_FLOAT_EQ(Pm().LifeT, 3);
}

TEST_F(Timer, PastTheAllowanceLifeDrainsATenthEveryTwelveHundredths) {
  Pm().MaxTimeUnderGround = 0.5f;
  Zanurz();
  ASSERT_TRUE(RunUntil(
      engine, [&] { return Pm().TikiPodZiemia == 5; }, 200));
  // Measured from tick 5 to tick 10, which is five periods, although six ticks cost life because
  // both ends count: 6 * 0.1 = 0.6.
  const int start = static_cast<int>(eng::Time::frameCount());
  ASSERT_TRUE(RunUntil(
      engine, [&] { return Pm().TikiPodZiemia == 10; }, 200));
  EXPECT_NEAR(Pm().LifeT, 3 - 0.6f, 1e-4) << "ticks 5 to 10";
  // 0.1 s and the 0.02 s flash, each to the next whole frame.
  const double okres = (eng::Time::frameCount() - start) / 60.0 / 5;
  EXPECT_GE(okres, 0.12 - 1e-6);
  // Each period holds two waits and each may run over by up to a frame, hence the two frames of
  // slack. With waits of 6 and 2 frames a period is 8 / 60 = 0.133 s, inside the range.
  EXPECT_LE(okres, 0.12 + 2.0 / 60);
}

TEST_F(Timer, TheLifeBarAndTheHurtMark) {
  eng::GameObject* m = eng::CreateGameObject("Master");
  Master* hub = m->AddComponent<Master>();
  // This hub stands outside the main scene, so the test supplies the bar that SetLife draws on.
  hub->LifeSprite = eng::CreateGameObject("Pasek")->AddComponent<eng::UISprite>();
  Pm().SetLife(10);
  EXPECT_FLOAT_EQ(hub->LifeSprite->fillAmount, 1);
  EXPECT_FLOAT_EQ(hub->LifeSprite->transform().localPosition().x, 0);
  EXPECT_FALSE(Pm().BylWalniety) << "raising life is no hurt";
  // Losing life sets the mark, and the raise had to come first to show it still clear. The bar
  // both empties and moves: from full at x = 0 to empty at x = 150.
  Pm().SetLife(0);
  EXPECT_TRUE(Pm().BylWalniety);
  EXPECT_FLOAT_EQ(hub->LifeSprite->fillAmount, 0);
  EXPECT_FLOAT_EQ(hub->LifeSprite->transform().localPosition().x, 150);
}

TEST_F(Timer, AFullBoostMeterEmptiesAndLosesTheOverflow) {
  Pm().PrelBoost2 = eng::CreateGameObject("Blysk")->AddComponent<eng::UISprite>();
  Pm().PrelBoost2->gameObject().SetActive(false);
  Pm().BoostAmountT = 0.99f;
  // SetBoostAmount takes the new total, not an addition. 1.04 fills the meter, which drops to 0
  // instead of keeping the 0.04 left over.
  Pm().SetBoostAmount(1.04f);
  EXPECT_FLOAT_EQ(Pm().BoostAmount(), 0);
  EXPECT_FLOAT_EQ(Pm().AlphaBoostu(), 0);
  EXPECT_FALSE(Pm().PrelBoost2->gameObject().activeSelf()) << "no flash";
  Pm().SetBoostAmount(0.3f);
  EXPECT_TRUE(Pm().PrelBoost2->gameObject().activeSelf()) << "a blue coin flashes the bar";
  engine.RunFrames(60);
  // 60 frames are one second, so a flash that starts at 1 has come down to 0.5.
  EXPECT_NEAR(Pm().AlphaBoostu(), 0.5f, 0.02f) << "and it fades at half a unit a second";
}

// ---- the swap, in the main scene ----

class Swap : public MenuFlow {
 protected:
  // The container is created before the dragon, which is placed under it. Two frames then let the
  // body start up before the test remembers it.
  void SetUp() override {
    MenuFlow::SetUp();
    Flow().DoSkasowania = eng::CreateGameObject("DoSkasowania");
    auto prefab = engine.resources().LoadPrefab("Dragons/SmokCzerwony");
    ASSERT_TRUE(prefab);
    eng::Instantiate(*prefab, {0, 30, 0}, eng::Quat::identity(), &Flow().DoSkasowania->transform());
    engine.RunFrames(2);
    ASSERT_TRUE(Player::instance);
    stary = Player::instance;
  }
  // A Ref reads as false once its object is destroyed, which lets a test ask whether the old body
  // is gone; a plain pointer could not tell.
  eng::Ref<Player> stary;
};

TEST_F(Swap, TheNewBodyKeepsTheSpeedAndDivesForAMoment) {
  // Held still meanwhile: no fall, no drag, a speed the limits leave alone.
  Player::instance->Rig->SetGravityScale(0);
  Player::instance->Rig->SetLinearDrag(0);
  Player::instance->Rig->SetVelocity({12, 0});
  Pm().ZmianaSmokaFunkja("Dragons/SmokMetal", {5, 30, 0});
  engine.RunFrames(1);  // the new body comes a frame on, diving
  ASSERT_TRUE(Player::instance);
  EXPECT_NE(Player::instance.get(), stary.get());
  EXPECT_EQ(Dragon::instance->KtorySmok, Dragon::RodzajeSmoka::Metalowy);
  EXPECT_NEAR(Player::instance->Rig->velocity().x, 12, 0.01f) << "the old body's speed";
  EXPECT_TRUE(Dragon::instance->Nurkuj());
  // While the new body dives its collider is off, and the dive must end by itself within two
  // seconds.
  EXPECT_FALSE(Dragon::instance->myKol->enabled());
  engine.RunFrames(1);
  EXPECT_FALSE(stary) << "the old body is gone";
  ASSERT_TRUE(RunUntil(
      engine, [] { return !Dragon::instance->Nurkuj(); }, 120));
  // The swap slows time down, so it is finished only when the factor is back near 1 and the camera
  // has stopped centring.
  ASSERT_TRUE(RunUntil(
      engine, [] { return Master::instance->_time() > 0.999f; }, 120));
  EXPECT_FALSE(Flow().Centruje) << "the game camera is back";
}

// A template that does not load must not leave the run in slow motion with no dragon.
TEST_F(Swap, ATemplateThatDoesNotLoadKeepsTheLivingBody) {
  Pm().ZmianaSmokaFunkja("Dragons/NieMaTakiego", {5, 30, 0});
  engine.RunFrames(5);
  EXPECT_EQ(Player::instance.get(), stary.get());
  EXPECT_TRUE(stary->gameObject().activeInHierarchy());
  // Both conditions have to hold in the same frame: normal speed and the game camera, just as
  // after a swap that succeeds.
  ASSERT_TRUE(RunUntil(
      engine, [] { return Master::instance->_time() > 0.999f && !Flow().Centruje; }, 120));
}

TEST_F(Swap, ADeadBodyIsReplacedByThePlayersOwnDragonWhenTheTemplateFails) {
  // The only difference from the test before: with the old body inactive there is nothing to keep,
  // so the same failed template must lead to a new body instead.
  stary->gameObject().SetActive(false);  // as after the death
  Pm().ZmianaSmokaFunkja("Dragons/NieMaTakiego", {5, 30, 0});
  engine.RunFrames(5);
  ASSERT_TRUE(Player::instance);
  EXPECT_NE(Player::instance.get(), stary.get());
  EXPECT_EQ(Dragon::instance->KtorySmok, Dragon::RodzajeSmoka::Red);
}

}  // namespace
}  // namespace flow_test
