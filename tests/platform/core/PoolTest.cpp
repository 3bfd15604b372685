/*
 * Checks how a pool hands out, parks and reuses copies of a template. Each test gets a new engine
 * with a pool `P` and the bullet template, spawns and despawns through the pool, then looks at the
 * pool's state or at the calls that the test components wrote into the shared journal. That
 * journal is static, so it is cleared before each test and again where only the later calls
 * matter. Delays are counted in frames of 1/60 s.
 */
#include <gtest/gtest.h>

#include "TestAssets.h"
#include "TestComponents.h"
#include "platform/core/PoolManager.h"
#include "platform/core/Resources.h"
#include "platform/core/SpawnPool.h"

using namespace eng;
using testing_core::Journal;
using testing_core::Probe;

namespace {

class Pools_ : public ::testing::Test {
 protected:
  void SetUp() override {
    Journal().clear();
    pool = Pools().Create("P");
    bullet = engine.resources().LoadPrefab("T/Bullet");
  }
  // Declared first and so destroyed last: the bullet template is let go while its engine still
  // exists.
  Engine engine{testing_core::TestAssetsConfig()};
  SpawnPool* pool = nullptr;
  std::shared_ptr<Prefab> bullet;
};

TEST_F(Pools_, SpawnedCallRunsBeforeSpawnReturns) {
  GameObject* g = pool->Spawn(bullet, {1, 2, 0}, Quat{});
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(Journal(),
            (std::vector<std::string>{"bullet.Awake", "bullet.OnEnable", "bullet.OnSpawned"}));
  EXPECT_EQ(g->name(), "Bullet");
  EXPECT_FLOAT_EQ(g->transform().position().y, 2);
  EXPECT_TRUE(pool->IsSpawned(g));
}

TEST_F(Pools_, ReuseSkipsCreationAndStartsANewLife) {
  GameObject* g = pool->Spawn(bullet, {}, Quat{});
  Ref<GameObject> firstLife(g);
  Ref<Probe> ownPart(g->GetComponent<Probe>());
  pool->Despawn(g);
  EXPECT_FALSE(g->activeSelf());
  EXPECT_EQ(g->transform().parent(), &pool->transform());
  Journal().clear();
  GameObject* again = pool->Spawn(bullet, {}, Quat{});
  EXPECT_EQ(again, g);
  // Old handles still reach the object but know it is in a new life; the object's
  // links to its own parts keep working.
  EXPECT_TRUE(firstLife);
  EXPECT_FALSE(firstLife.SameLife());
  EXPECT_TRUE(ownPart);
  EXPECT_TRUE(Ref<GameObject>(again).SameLife());
  EXPECT_EQ(Journal(), (std::vector<std::string>{"bullet.OnEnable", "bullet.OnSpawned"}));
}

TEST_F(Pools_, DelayedDespawnUsesGameTime) {
  GameObject* g = pool->Spawn(bullet, {}, Quat{});
  pool->Despawn(g, 0.5);
  // 0.5 s is 30 frames at 60 a second, so the object is still out after 29 and back in the pool
  // after 31.
  engine.RunFrames(29);
  EXPECT_TRUE(pool->IsSpawned(g));
  engine.RunFrames(2);
  EXPECT_FALSE(pool->IsSpawned(g));
  EXPECT_FALSE(g->activeSelf());
}

TEST_F(Pools_, DelayedDespawnDoesNotHitTheNextLife) {
  GameObject* g = pool->Spawn(bullet, {}, Quat{});
  pool->Despawn(g, 0.5);
  pool->Despawn(g);
  // The parked copy comes straight back out as `g`. The delayed despawn belongs to its earlier
  // life and would fall due around frame 30, well within the 40 run here.
  pool->Spawn(bullet, {}, Quat{});
  engine.RunFrames(40);
  EXPECT_TRUE(pool->IsSpawned(g));
}

TEST_F(Pools_, DespawnAllAndDoubleDespawnAreSafe) {
  for (int i = 0; i < 5; ++i) pool->Spawn(bullet, {}, Quat{});
  GameObject* stranger = CreateGameObject("stranger");
  // The pool did not spawn this object, so it must leave it alone: not parked, not counted, still
  // active.
  pool->Despawn(stranger);
  pool->DespawnAll();
  EXPECT_EQ(pool->spawnedCount(), 0);
  EXPECT_EQ(pool->parkedCount(), 5);
  EXPECT_TRUE(stranger->activeSelf());
}

TEST_F(Pools_, PoolAuthoredInATemplatePreloadsSleepingCopies) {
  auto holder = engine.resources().LoadPrefab("T/PoolHolder");
  Instantiate(*holder);
  SpawnPool* p = Pools().Get("FromTemplate");
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->parkedCount(), 3);
  EXPECT_TRUE(Journal().empty());  // parked copies have not woken up
}

TEST_F(Pools_, DestroyingAPoolDisablesItsObjectsFirst) {
  GameObject* elsewhere = CreateGameObject("elsewhere");
  pool->Spawn(bullet, {}, Quat{});
  Ref<GameObject> outside(pool->Spawn(bullet, {}, Quat{}, &elsewhere->transform()));
  Journal().clear();
  Pools().DestroyPool("P");
  engine.RunFrames(1);
  EXPECT_FALSE(Pools().Exists("P"));
  EXPECT_FALSE(outside);
  // Two calls, one for each bullet: the pool also answers for the copy that was placed under
  // `elsewhere`, outside its own hierarchy.
  EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "bullet.OnDisable"), 2);
}

TEST_F(Pools_, SpawnInsideASpawnedCall) {
  GameObject* gun = pool->Spawn("T/Gun", {}, Quat{});
  ASSERT_NE(gun, nullptr);
  auto* spawner = gun->GetComponent<testing_core::NestedSpawner>();
  ASSERT_TRUE(spawner->spawned);
  EXPECT_TRUE(pool->IsSpawned(spawner->spawned));
  // The gun and the copy it spawned from its own spawned call.
  EXPECT_EQ(pool->spawnedCount(), 2);
}

// Going back, a shell leaves a template the pool has never held: the pool's entry list
// grows while the shell is being parked.
TEST_F(Pools_, SpawnOfANewTemplateWhileDespawning) {
  GameObject* shell = pool->Spawn("T/Shell", {}, Quat{});
  ASSERT_NE(shell, nullptr);
  pool->Despawn(shell);
  auto* spawner = shell->GetComponent<testing_core::DespawnSpawner>();
  ASSERT_TRUE(spawner->spawned);
  EXPECT_TRUE(pool->IsSpawned(spawner->spawned));
  EXPECT_FALSE(pool->IsSpawned(shell));
  // Only the shell is parked; what it left behind is still out.
  EXPECT_EQ(pool->parkedCount(), 1);
  EXPECT_EQ(pool->Spawn("T/Shell", {}, Quat{}), shell) << "parked under its own template";
}

}  // namespace
