// The pooled blast and its contact rules: which probe points a growing blast visits and
// what they bite, the slow motion a blast owns, the once-per-blast push, the explosion
// trigger's rest, and the camera shakes the blasts and rams play by name.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/HubLinks.h"
#include "director/Master.h"
#include "opponents/Animal.h"
#include "opponents/Car_.h"
#include "opponents/OponaSkr.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/PoolManager.h"
#include "platform/core/Random.h"
#include "platform/core/Resources.h"
#include "platform/core/SpawnPool.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraShakePresets.h"
#include "platform/render/FollowCamera2D.h"
#include "world/BomaSet.h"
#include "world/Bomba.h"
#include "world/BombaDragon.h"
#include "world/BombaFinger.h"
#include "world/ExploOnTrig.h"
#include "world/bombaTriger.h"

namespace {

// Follows a blast from its spawn out of pool "P" through its growth to its return, and checks what
// it marks, breaks and pushes. Size and time are passed through the hub, and BomaSet then visits
// the points of its grid as they come within half its scale, while the trigger components deal
// with bricks, coins and cars. Since the pool hands the same object out again, several tests use a
// blast twice to show that visited points, the slow motion flag and the pushed cars do not carry
// over. The last ones cover the trigger bottle, the dragon's bomb and the camera shakes.
class Blast : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::Random::Seed(7);
    hub = eng::CreateGameObject("Master")->AddComponent<Master>();
    pool = eng::Pools().Create("P");
  }
  BomaSet* SpawnBlast(float size, float time = 0.5f, eng::Vec3 at = {}) {
    // The hub's values have to be in place before Spawn, because the blast takes its size and time
    // from there as it comes out of the pool.
    hub->SizeBomb = size;
    hub->TimeBomb = time;
    eng::GameObject* g =
        pool->Spawn(engine.resources().LoadPrefab("P/NewBomb"), at, eng::Quat::identity());
    return g->GetComponent<BomaSet>();
  }
  eng::GameObject* Box(eng::Vec2 centre, eng::Vec2 size, int layer) {
    eng::GameObject* g = eng::CreateGameObject("wall");
    g->SetLayer(layer);
    g->transform().SetPosition({centre.x, centre.y, 0});
    g->AddComponent<eng::BoxCollider2D>()->SetSize(size);
    return g;
  }
  int Spawned(const std::string& name) const {
    auto all = pool->spawned();
    return static_cast<int>(std::count_if(
        all.begin(), all.end(), [&](eng::GameObject* g) { return g->name().rfind(name, 0) == 0; }));
  }
  static int Visited(const BomaSet& b) {
    return static_cast<int>(std::count(b.TabBool.begin(), b.TabBool.end(), true));
  }
  eng::Engine engine;
  Master* hub = nullptr;
  eng::SpawnPool* pool = nullptr;
};

// The counts fit a square grid with points 0.5 apart: scale 1 reaches 0.5, the centre and 4
// neighbours; scale 3 reaches 1.5, 29 points; 14.2 reaches 7.1, just past the farthest corner at
// 7.071, so all 400.
TEST_F(Blast, ProbesOnlyPointsWithinHalfItsScaleAndEachOnce) {
  struct Case {
    float scale;
    int visited;
  };
  BomaSet* b = SpawnBlast(3);
  // Stops the growth, so the scales set by hand below are the ones probed.
  b->Tween.Kill();
  for (Case c : {Case{0.1f, 1}, Case{1.0f, 5}, Case{3, 29}, Case{14.2f, 400}}) {
    b->ResetBool();
    b->transform().SetLocalScale({c.scale, c.scale, c.scale});
    b->SprawdzamOdleglosc();
    EXPECT_EQ(Visited(*b), c.visited) << "scale " << c.scale;
    for (size_t i = 0; i < b->TabBool.size(); ++i) {
      if (b->TabBool[i]) {
        EXPECT_LE(b->TabDyst[i], c.scale / 2 + 1e-4f);
      }
    }
  }
}

TEST_F(Blast, AWallTakesOneHolePerPointAndABrokenAreaNone) {
  Box({0, 0}, {20, 20}, Layers::Buildings.number);
  // 9.75 wide around -5.125 gives x from -10 to -0.25. That edge lies between the grid's centre
  // column and the next one to the left, so no point sits right on it.
  Box({-5.125f, 0}, {9.75f, 20}, Layers::Neutral.number);  // left of x = -0.25 is broken
  engine.RunFrames(1);
  BomaSet* b = SpawnBlast(3, 1);
  engine.RunFrames(70);  // the whole blast, probed every 0.05 s
  int holes = Spawned("SVG_skrawek");
  auto wallPoints = [&] {
    int n = 0;
    for (size_t i = 0; i < b->TabPoz.size(); ++i) {
      // Local x of 0 and more is the wall side. The -0.1 leaves room for rounding around the
      // centre column.
      if (b->TabBool[i] && b->TabPoz[i]->localPosition().x > -0.1f) ++n;
    }
    return n;
  };
  int wall = wallPoints();
  EXPECT_GT(holes, 10);
  EXPECT_EQ(holes, wall) << "one hole per wall point, none over the broken area";
  EXPECT_GT(Visited(*b), wall) << "the broken points are marked visited all the same";
  b->SprawdzamOdleglosc();  // at full size: only the points the last tick missed
  // The points are counted anew because this last call may reach some more. Each of those adds one
  // hole, and the older ones add none.
  EXPECT_EQ(Spawned("SVG_skrawek"), wallPoints()) << "a visited point is not probed again";
}

TEST_F(Blast, TheGridIsMadeOncePerPooledObjectAndEverySpawnStartsUnvisited) {
  BomaSet* b = SpawnBlast(15);
  ASSERT_EQ(b->TabPoz.size(), 400u);
  EXPECT_EQ(b->IleIchJest, 400);
  eng::Transform* first = b->TabPoz[0].get();
  EXPECT_NEAR(b->TabDyst[0], 7.071f, 1e-3f) << "the corner point";
  engine.RunFrames(40);
  EXPECT_FALSE(pool->IsSpawned(&b->gameObject()));
  // The marks are still there after the blast has gone back to the pool, so it is the next spawn
  // that clears them, as the count of 0 below shows.
  EXPECT_EQ(Visited(*b), 400);
  BomaSet* b2 = SpawnBlast(3);
  ASSERT_EQ(b2, b) << "the pool hands the same blast out again";
  EXPECT_EQ(b->IleIchJest, 400) << "no second grid";
  EXPECT_EQ(b->TabPoz[0].get(), first);
  EXPECT_EQ(b->transform().childCount(), 400);
  EXPECT_EQ(Visited(*b), 0);
}

// Size 10 is exactly the limit and must never slow the game. At one in fifteen, 150 blasts of size
// 20 give about 10, and the fixed seed makes the number the same each run.
TEST_F(Blast, OnlyBlastsAboveSizeTenSlowTheGame) {
  for (int i = 0; i < 150; ++i) {
    BomaSet* b = SpawnBlast(10);
    EXPECT_FALSE(b->jestSlowMo);
    pool->Despawn(&b->gameObject());
  }
  int slowed = 0;
  for (int i = 0; i < 150; ++i) {
    BomaSet* b = SpawnBlast(20);
    slowed += b->jestSlowMo ? 1 : 0;
    // The pool hands this object out again at once, so the flag is cleared to keep one turn's
    // result from counting in the next.
    b->jestSlowMo = false;
    pool->Despawn(&b->gameObject());
  }
  EXPECT_GT(slowed, 0);
  EXPECT_LT(slowed, 30) << "about one in fifteen";
}

// The flag tells a blast that the slow motion is its own to end. If it stayed set from the first
// use, the second blast would bring the speed back to 1 on leaving, and the 0.4 at the end would
// be lost.
TEST_F(Blast, AReusedBlastLeavesAloneASlowMotionItDidNotStart) {
  BomaSet* b = SpawnBlast(5, 0.3f);
  b->jestSlowMo = true;  // as if this use had slowed the game
  engine.RunFrames(25);
  ASSERT_FALSE(pool->IsSpawned(&b->gameObject()));
  engine.RunFrames(60);
  EXPECT_NEAR(hub->_time(), 1, 1e-3f);
  ASSERT_EQ(SpawnBlast(5, 0.3f), b);
  hub->SlowMooo(0.4f, 0.1f);  // someone else's slow motion
  engine.RunFrames(60);
  EXPECT_FALSE(pool->IsSpawned(&b->gameObject()));
  EXPECT_NEAR(hub->_time(), 0.4f, 1e-3f);
}

TEST_F(Blast, ACarIsPushedOncePerBlastAndAgainByTheNextSpawn) {
  eng::GameObject* car = eng::CreateGameObject("car");
  car->SetLayer(Layers::Vehicles.number);
  car->SetTag("Car");
  car->transform().SetPosition({1, 1, 0});
  auto* rig = car->AddComponent<eng::Rigidbody2D>();
  rig->SetGravityScale(0);
  auto* kol = car->AddComponent<eng::CircleCollider2D>();
  engine.RunFrames(1);
  BomaSet* b = SpawnBlast(3);
  auto* t = b->GetComponent<bombaTriger>();
  // Touches the car twice and returns the total change in upward speed, so a second push would
  // double it. No frame runs between the calls, which keeps the car in place and makes the pushes
  // of two blasts comparable.
  auto pushes = [&] {
    eng::Vec2 before = rig->velocity();
    t->OnTriggerEnter2D(*kol);
    t->OnTriggerEnter2D(*kol);
    return rig->velocity().y - before.y;
  };
  float first = pushes();
  EXPECT_GT(first, 0) << "lifted away from the centre";
  EXPECT_NEAR(pushes(), 0, 1e-5f) << "touched again by the same blast";
  pool->Despawn(&b->gameObject());
  ASSERT_EQ(SpawnBlast(3), b);
  EXPECT_NEAR(pushes(), first, 1e-4f) << "the next blast pushes it again";
}

TEST_F(Blast, AGrowingBlastReachesBrickCellsAndCarsThroughThePhysics) {
  eng::GameObject* brick = Box({1, 0}, {0.5f, 0.5f}, Layers::Bricks.number);
  // Its near edge is at 3.75, well outside the radius of 1.5, while the first brick's near edge is
  // at 0.75.
  eng::GameObject* far = Box({4, 0}, {0.5f, 0.5f}, Layers::Bricks.number);
  eng::GameObject* car = Box({-1, 0.5f}, {1, 0.5f}, Layers::Vehicles.number);
  auto* rig = car->AddComponent<eng::Rigidbody2D>();
  rig->SetGravityScale(0);
  engine.RunFrames(1);
  SpawnBlast(3);
  engine.RunFrames(40);
  EXPECT_FALSE(brick->activeSelf()) << "within the blast's radius of 1.5";
  EXPECT_TRUE(far->activeSelf());
  EXPECT_LT(rig->velocity().x, 0) << "pushed away from the centre";
}

TEST_F(Blast, AnExplosionTriggerBlastsAtTheMidpointOrAtItselfThenRests) {
  struct Case {
    int layer;
    float size, x, y;
  };
  // The bottle is at (10, 0) and the other body at (20, 4). Vehicles and metal give size 6 at the
  // midpoint (15, 2); buildings and bricks give size 9 at the bottle itself.
  for (Case c : {Case{Layers::Vehicles.number, 6, 15, 2}, Case{Layers::Metal.number, 6, 15, 2},
                 Case{Layers::Buildings.number, 9, 10, 0}, Case{Layers::Bricks.number, 9, 10, 0}}) {
    pool->DespawnAll();
    eng::GameObject* bottle = eng::CreateGameObject("bottle");
    bottle->transform().SetPosition({10, 0, 0});
    bottle->AddComponent<eng::CircleCollider2D>()->SetIsTrigger(true);
    auto* e = bottle->AddComponent<ExploOnTrig>();
    eng::GameObject* other = eng::CreateGameObject("other");
    other->SetLayer(c.layer);
    other->transform().SetPosition({20, 4, 0});
    auto* kol = other->AddComponent<eng::BoxCollider2D>();
    engine.RunFrames(1);
    e->OnTriggerEnter2D(*kol);
    ASSERT_EQ(Spawned("NewBomb"), 1) << c.layer;
    eng::GameObject* blast = pool->spawned()[0];
    EXPECT_NEAR(blast->transform().position().x, c.x, 1e-4f) << c.layer;
    EXPECT_NEAR(blast->transform().position().y, c.y, 1e-4f) << c.layer;
    EXPECT_FLOAT_EQ(hub->SizeBomb, c.size);
    engine.RunFrames(20);  // 0.33 s: the first blast (0.6 s) still grows
    e->OnTriggerEnter2D(*kol);
    EXPECT_EQ(Spawned("NewBomb"), 1) << "resting for 0.4 s";
    // 26 frames in all are about 0.43 s: past the rest of 0.4 s, but before the first blast ends
    // at 0.6 s, so both are counted.
    engine.RunFrames(6);
    e->OnTriggerEnter2D(*kol);
    EXPECT_EQ(Spawned("NewBomb"), 2) << "armed again after 0.4 s";
    // Both are switched off because the next case puts a new pair on the same spots.
    other->SetActive(false);
    bottle->SetActive(false);
  }
}

TEST_F(Blast, TheDragonBombLiftsACarByItsBodyOrItsTyreOnceAndIsSpent) {
  hub->MocBonbDrag = 80;
  for (bool byTyre : {false, true}) {
    eng::GameObject* bomb = eng::CreateGameObject("BombDragonSkr");
    auto* b = bomb->AddComponent<BombaDragon>();
    eng::GameObject* car = eng::CreateGameObject("car");
    car->SetTag("Car");
    car->SetLayer(Layers::Vehicles.number);
    auto* rig = car->AddComponent<eng::Rigidbody2D>();
    rig->SetGravityScale(0);
    auto* c = car->AddComponent<Car_>();
    c->Rig = rig;
    eng::GameObject* hit = car;
    if (byTyre) {
      hit = eng::CreateGameObject("tyre");
      hit->SetTag("O");
      hit->SetLayer(Layers::Vehicles.number);
      // The link by which a hit on the tyre lifts the car: the tyre has no body of its own, and
      // the speed is read from the car's.
      hit->AddComponent<OponaSkr>()->CarSkr = c;
    }
    auto* kol = hit->AddComponent<eng::CircleCollider2D>();
    engine.RunFrames(1);
    b->OnTriggerEnter2D(*kol);
    // Speed times mass gives back the impulse, so the check does not depend on the car's mass: 80
    // / 4 = 20 upwards.
    EXPECT_NEAR(rig->velocity().y * rig->mass(), 20, 1e-3f) << "a quarter of the dive's power";
    EXPECT_NEAR(rig->velocity().x * rig->mass(), 10, 1e-3f) << "no dragon: VelX 0, plus 10";
    EXPECT_FALSE(bomb->activeSelf()) << "spent";
    eng::Vec2 v = rig->velocity();
    b->OnTriggerEnter2D(*kol);
    EXPECT_NEAR(rig->velocity().y, v.y, 1e-5f) << "a spent bomb lifts nothing";
  }
}

// What each blast switches off: bricks for all three, coins (taken) for the props' blast.
TEST_F(Blast, EachBlastKindSwitchesOffItsOwnLayers) {
  eng::GameObject* holder = eng::CreateGameObject("blasts");
  auto* prop = holder->AddComponent<Bomba>();
  auto* pooled = holder->AddComponent<bombaTriger>();
  auto* finger = holder->AddComponent<BombaFinger>();
  struct Case {
    int layer;
    bool offByProp, offByPooled, offByFinger;
  };
  for (Case c : {Case{Layers::Bricks.number, true, true, true},
                 Case{Layers::BricksPlain.number, true, true, true},
                 Case{Layers::Coins.number, true, false, false},
                 Case{Layers::Buildings.number, false, false, false}}) {
    // Each check gets a fresh box, since the blast before it may have switched the last one off.
    // The pointer comparison picks which of the three components receives the contact.
    auto check = [&](eng::Component* blast, bool off, const char* who) {
      eng::GameObject* o = Box({2, 0}, {0.5f, 0.5f}, c.layer);
      auto* kol = o->GetComponent<eng::BoxCollider2D>();
      if (blast == prop) prop->OnTriggerEnter2D(*kol);
      if (blast == pooled) pooled->OnTriggerEnter2D(*kol);
      if (blast == finger) finger->OnTriggerEnter2D(*kol);
      EXPECT_EQ(!o->activeSelf(), off) << who << " on layer " << c.layer;
    };
    check(prop, c.offByProp, "Bomba");
    check(pooled, c.offByPooled, "bombaTriger");
    check(finger, c.offByFinger, "BombaFinger");
  }
}

TEST_F(Blast, TheBlastAndRamShakesPlayByName) {
  eng::GameObject* g = eng::CreateGameObject("camera");
  g->AddComponent<eng::Camera>();
  hub->ProKam = g->AddComponent<eng::FollowCamera2D>();
  for (const char* name : {"ShakePreset3", "Boom1", "Boom2"}) {
    // Ends the shake before it, or a name that plays nothing would still find the camera shaking.
    hub->ProKam->StopShaking();
    HubLinks::ProKamShake(name);
    EXPECT_TRUE(hub->ProKam->isShaking()) << name;
  }
  const eng::ShakePreset* ram = eng::CameraShakePresets::Get().Find("ShakePreset3");
  ASSERT_NE(ram, nullptr);
  EXPECT_LT(ram->duration, 0.5f) << "every ram plays it: a short one";
  // The name "ShakePreset3" and index 3 lead to two different presets, so one lookup cannot stand
  // in for the other.
  EXPECT_NE(eng::CameraShakePresets::Get().Find(3), ram) << "index 3 stays the ending's";
}

}  // namespace
