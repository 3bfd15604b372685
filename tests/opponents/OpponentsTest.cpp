/*
 * Drives ground enemies, cars, bosses and the held mega boss through a started run and checks what
 * they report to the shared managers. The fixture enters the run state, adds a dragon and makes
 * sure the world pool exists; the tests then call hit and death methods directly instead of
 * waiting for collisions. Bosses enter the hub's two lists as they are enabled, so the chase flag
 * and the waiting flag must be set before that moment. Deaths then show in those lists, in the
 * brain count or in the level reached.
 */
#include <gtest/gtest.h>

#include <memory>

#include "director/AudioManager.h"
#include "director/LewelMenager.h"
#include "director/Master.h"
#include "director/PlayerManager.h"
#include "director/SpamWorld.h"
#include "opponents/BossCar.h"
#include "opponents/Car_.h"
#include "opponents/Car_Life.h"
#include "opponents/EnemyLife.h"
#include "opponents/EnemyPojazd.h"
#include "opponents/MegaBossSpamer.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Assets.h"
#include "platform/core/PoolManager.h"
#include "platform/core/SpawnPool.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "player/Dragon.h"
#include "tests/director/FlowFixture.h"

namespace flow_test {
namespace {

// This and the next accessor dereference the singleton unchecked, so they can be used only while
// the managers exist.
Master& Hub() { return *Master::instance; }
LewelMenager& Levels() { return *LewelMenager::instance; }

// A run in the main scene with a dragon, the run statistics and the world pool.
class Opponents : public MenuFlow {
 protected:
  void SetUp() override {
    MenuFlow::SetUp();
    stats = eng::CreateGameObject("PlayerManager")->AddComponent<PlayerManager>();
    Flow().SetMyState(State::Gra);
    engine.RunFrames(2);
    eng::CreateGameObject("Dragon")->AddComponent<Dragon>();
    // An existing pool is kept, because the flow set up before may already have made one under
    // this name.
    if (!eng::Pools().Exists("P")) eng::Pools().Create("P");
  }
  template <class T>
  std::shared_ptr<eng::Prefab> Template(const char* name) {
    // The root is moved into the prefab, which then owns it. Hold on to the returned pointer for
    // as long as copies are spawned from it.
    auto root = std::make_unique<eng::GameObject>(name);
    root->AddComponent<T>();
    return std::make_shared<eng::Prefab>(std::string("Test/") + name, std::move(root));
  }
  BossCar* Boss(const char* name, bool waiting) {
    eng::GameObject* o = eng::CreateGameObject(name);
    // The object is inactive while the component is added, so the boss is first enabled with its
    // waiting flag already set. Added to an active object, it would choose its list by the default
    // flag.
    o->SetActive(false);
    BossCar* b = o->AddComponent<BossCar>();
    b->Oczekujacy = waiting;
    o->SetActive(true);
    return b;
  }
  int Level() const { return DataCr::instance->InstDataKlas->LevelZdobyty; }
  PlayerManager* stats = nullptr;
};

TEST_F(Opponents, AGroundEnemyIsCountedWhileEnabledAndDiesOnceAtTheFirstHit) {
  eng::SpawnPool* pool = eng::Pools().Get("P");
  auto zombie = Template<EnemyLife>("Zombie");
  eng::GameObject* z = pool->Spawn(zombie, {3, 0, 0}, eng::Quat::identity());
  ASSERT_EQ(Levels().ZombiWGrzee.size(), 1u);
  EXPECT_EQ(Levels().ZombiWGrzee[0].get(), &z->transform());

  EnemyLife& life = *z->GetComponent<EnemyLife>();
  // The name is set before the hit because the kill hands it on to the hub, where the last check
  // reads it.
  life.SkinName = "Zombie3";
  life.Dostal({3, 1, 0}, 0.01f);  // any power kills
  life.Dostal({3, 1, 0}, 10);
  EXPECT_FALSE(pool->IsSpawned(z)) << "back to the world pool";
  EXPECT_TRUE(Levels().ZombiWGrzee.empty());
  EXPECT_EQ(stats->MozgiCollected, 1) << "one brain for one kill";
  EXPECT_EQ(Hub().DethSkinName, "Zombie3");
}

TEST_F(Opponents, AnEnemyPlacedInASegmentIsOnlySwitchedOffWhenRemoved) {
  eng::GameObject* z = eng::CreateGameObject("Placed");
  EnemyLife* life = z->AddComponent<EnemyLife>();
  // This enemy never came from the pool, so removal cannot return it there and leaves it inactive
  // instead. The kill path is not taken.
  life->Usun();
  EXPECT_FALSE(z->activeSelf());
  EXPECT_EQ(stats->MozgiCollected, 0) << "a removal is no kill";
}

TEST_F(Opponents, ACarLosesLifeOnlyOnScreenAndDiesAtNoneLeft) {
  eng::GameObject* edge = eng::CreateGameObject("KrawedzL");
  edge->transform().SetPosition({0, 0, 10});
  // With the edge at x = 0 hits count only to the right of -1: the car at -1.5 keeps its 3 lives,
  // while at -0.5 a hit of 2 leaves 1.
  SpamWorld::instance->KrawedzObrazuL = &edge->transform();
  eng::GameObject* o = eng::CreateGameObject("Car");
  Car_Life* life = o->AddComponent<Car_Life>();
  life->CarLife = 3;
  life->SetLife(3);
  Car_* car = o->AddComponent<Car_>();

  o->transform().SetPosition({-1.5f, 0, 0});  // behind the left edge minus 1
  car->Dostall(2, {-1.5f, 0});
  EXPECT_FLOAT_EQ(life->Life(), 3);
  o->transform().SetPosition({-0.5f, 0, 0});
  car->Dostall(2, {-0.5f, 0});
  EXPECT_FLOAT_EQ(life->Life(), 1);
  EXPECT_FALSE(car->Zabity);
  // 1 - 0.96 leaves 0.04, which is under the 0.05 limit and so is read as 0 and kills.
  car->Dostall(0.96f, {-0.5f, 0});
  EXPECT_FLOAT_EQ(life->Life(), 0) << "0.05 or less counts as none";
  EXPECT_TRUE(car->Zabity);
  SpamWorld::instance->KrawedzObrazuL = nullptr;
}

TEST_F(Opponents, BossesJoinTheListsOnlyDuringTheChaseAndOnce) {
  // Enabled before the chase starts, this boss is in no list, and turning the chase on later does
  // not add it: the list checked below holds only the boss made afterwards.
  BossCar* early = Boss("Early", false);
  EXPECT_TRUE(Hub().ListaBosow.empty());
  Levels().Poscig = true;
  BossCar* a = Boss("A", false);
  BossCar* w = Boss("W", true);
  // Going off and on runs the enable step a second time, which must not enter the same boss twice.
  a->gameObject().SetActive(false);
  a->gameObject().SetActive(true);
  ASSERT_EQ(Hub().ListaBosow.size(), 1u);
  EXPECT_EQ(Hub().ListaBosow[0].get(), a);
  ASSERT_EQ(Hub().ListaBosowOczekujacych.size(), 1u);
  EXPECT_EQ(Hub().ListaBosowOczekujacych[0].get(), w);
  (void)early;
}

TEST_F(Opponents, AFallenBossBringsInTheWaitingOneAndOnlyTheLastConquers) {
  Levels().Poscig = true;
  BossCar* a = Boss("A", false);
  BossCar* w = Boss("W", true);
  // The waiting list must keep a boss that is switched off, or the fall of the first one would
  // find nobody to bring in.
  w->gameObject().SetActive(false);  // hidden off screen while it waits
  int level = Level();

  a->Zabity();
  a->Zabity();  // once only
  EXPECT_EQ(Level(), level) << "a boss still waits: no conquest";
  EXPECT_TRUE(w->gameObject().activeSelf());
  EXPECT_FALSE(w->Oczekujacy);
  EXPECT_EQ(w->Promocje, 1);
  // The visible viewport runs from 0 to 1, so (2, 2) lies beyond the top right corner and the boss
  // enters from off screen. Its z is set to 0 whatever the camera's depth gives.
  eng::Vec3 corner = eng::Camera::main()->ViewportToWorldPoint({2, 2, 10});
  EXPECT_FLOAT_EQ(w->transform().position().x, corner.x);
  EXPECT_FLOAT_EQ(w->transform().position().z, 0);
  ASSERT_EQ(Hub().ListaBosow.size(), 1u) << "listed once, by its own enable and not again";
  EXPECT_EQ(Hub().ListaBosow[0].get(), w);
  EXPECT_TRUE(Hub().ListaBosowOczekujacych.empty());

  w->Zabity();
  EXPECT_EQ(Level(), level + 1) << "the last boss conquers the castle";
  engine.RunFrames(4);
  EXPECT_TRUE(AudioManager::instance->JingleSource->isPlaying()) << "the victory jingle";
  EXPECT_FALSE(AudioManager::instance->MusicSource->isPlaying());
}

TEST_F(Opponents, AWaitingBossKilledFirstLeavesTheWaitingListAndTheNextComesIn) {
  Levels().Poscig = true;
  Boss("A", false);
  BossCar* w1 = Boss("W1", true);
  BossCar* w2 = Boss("W2", true);
  // The first boss is still fighting, yet the death of a waiting one also promotes the next. The
  // fighting list therefore ends up with A and W2.
  w1->Zabity();
  EXPECT_FALSE(w2->Oczekujacy) << "one waiting boss comes in per fallen boss";
  ASSERT_EQ(Hub().ListaBosow.size(), 2u);
  EXPECT_TRUE(Hub().ListaBosowOczekujacych.empty());
}

TEST_F(Opponents, AHitBossCarReportsItsHitsAndItsDeathOnce) {
  Levels().Poscig = true;
  BossCar* boss = Boss("BossTruck", false);
  eng::GameObject& o = boss->gameObject();
  Car_Life* life = o.AddComponent<Car_Life>();
  life->SetLife(1);
  Car_* car = o.AddComponent<Car_>();
  car->Boos = true;
  car->BossCarSkr = boss;
  car->CarLifeSkr = life;
  // Half of the single life is left, so this counts as a hit. The next 0.5 leaves nothing and is
  // passed on as the death, which also takes the boss off the list.
  car->Dostall(0.5f, {0, 0});
  EXPECT_EQ(boss->Trafienia, 1);
  EXPECT_FALSE(boss->zabity);
  car->Dostall(0.5f, {0, 0});
  EXPECT_TRUE(boss->zabity);
  EXPECT_TRUE(Hub().ListaBosow.empty());
}

TEST_F(Opponents, AFlyingBossPartHandsOnHitsThatLeaveLife) {
  Levels().Poscig = true;
  BossCar* boss = Boss("Heli", false);
  eng::GameObject& o = boss->gameObject();
  Car_Life* life = o.AddComponent<Car_Life>();
  life->SetLife(1);
  EnemyPojazd* part = o.AddComponent<EnemyPojazd>();
  part->BossCarSkr = boss;
  part->CarLifeSkr = life;
  // 1 - 0.4 leaves 0.6, exactly what the second hit takes away.
  part->Dostal(0.4f, {0, 0});
  EXPECT_EQ(boss->Trafienia, 1);
  part->Dostal(0.6f, {0, 0});
  EXPECT_TRUE(boss->zabity);
  EXPECT_EQ(boss->Trafienia, 1) << "the killing hit is the boss's death, not a hit";
}

// The mega boss held back while two bosses fight.
TEST_F(Opponents, AHeldMegaBossComesBackWhenFewerThanTwoFight) {
  Levels().Poscig = true;
  BossCar* a = Boss("A", false);
  Boss("B", false);
  eng::GameObject* mega = eng::CreateGameObject("MegaBoss");
  MegaBossSpamer* spamer = mega->AddComponent<MegaBossSpamer>();
  Hub().PrzechowajBosa(mega);
  EXPECT_FALSE(mega->activeSelf());
  eng::GameObject* other = eng::CreateGameObject("Other");
  Hub().PrzechowajBosa(other);
  EXPECT_TRUE(other->activeSelf()) << "only one boss is held at a time";

  // Two bosses still fight during this wait, so time alone does not release the held one. Once one
  // falls, the return is given 65 frames and need not happen at once.
  engine.RunFrames(150);
  EXPECT_FALSE(mega->activeSelf());
  a->Zabity();
  engine.RunFrames(65);
  EXPECT_TRUE(mega->activeSelf());
  EXPECT_TRUE(spamer->JestemGotowyDoSpam);
  EXPECT_FALSE(Hub().BossPrzchowywany);
}

TEST_F(Opponents, AHeldBossDestroyedMeanwhileStaysGone) {
  Levels().Poscig = true;
  Boss("A", false);
  Boss("B", false);
  // The reference turns false once its object is destroyed, so it can be tested afterwards where a
  // raw pointer would dangle.
  eng::Ref<eng::GameObject> mega = eng::CreateGameObject("MegaBoss");
  mega->AddComponent<MegaBossSpamer>();
  Hub().PrzechowajBosa(mega.get());
  engine.RunFrames(30);
  Flow().SetMyState(State::KoniecGry);  // the run ends and its pools go
  eng::Destroy(mega.get());
  engine.RunFrames(90);
  EXPECT_FALSE(mega);
  EXPECT_FALSE(Hub().BossPrzchowywany);
  eng::GameObject* next = eng::CreateGameObject("Next");
  Hub().PrzechowajBosa(next);  // outside a run it is let go at once, in the corner
  eng::Vec3 corner = eng::Camera::main()->ViewportToWorldPoint({2, 2, 10});
  EXPECT_FLOAT_EQ(next->transform().position().x, corner.x) << "the hold was free again";
  EXPECT_TRUE(next->activeSelf());
}

}  // namespace
}  // namespace flow_test
