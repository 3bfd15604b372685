// The guns' hits: bullet particles on cars, vehicle parts and walls, pooled bullets on
// the ground and on enemies, and the target marker over its vehicle.
#include <gtest/gtest.h>

#include <memory>

#include "core/RunCounters.h"
#include "director/Master.h"
#include "director/SpamWorld.h"
#include "opponents/Car_.h"
#include "opponents/Car_Life.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/PoolManager.h"
#include "platform/core/RunSummary.h"
#include "platform/core/SpawnPool.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "player/CelTarget.h"
#include "player/OnTrigerGun.h"
#include "player/Part_Princ.h"
#include "world/PodajObraz.h"
#include "world/Zabijak.h"

namespace {

using namespace eng;

class BulletHits : public ::testing::Test {
 protected:
  void SetUp() override {
    Time::SetFixedDeltaTime(0.02f);
    RunCounters::Register();
    // Vehicles lose life only in a streamed level.
    CreateGameObject("SpamWorld")->AddComponent<SpamWorld>();
    GameObject* g = CreateGameObject("gun");
    g->transform().SetPosition({-6, 0, 0});
    ps = g->AddComponent<ParticleSystem>();
    ps->playOnAwake = false;
    ps->looping = false;
    ps->rateOverTime = 0;
    ps->startSpeed = 30;
    ps->startLifetime = 2;
    ps->startSize = 0.1f;
    ps->emitAngle = 0;
    ps->emitSpread = 0;
    ps->simulationSpace = ParticleSimulationSpace::World;
    ps->collision.enabled = true;
    ps->collision.lifetimeLoss = 1;  // a bullet is spent on its first hit
    hits = g->AddComponent<Part_Princ>();
    hits->Moc = 5;
  }

  GameObject* Target(const std::string& tag, int layer, bool body) {
    GameObject* o = CreateGameObject(tag);
    o->SetTag(tag);
    o->SetLayer(layer);
    if (body) {
      auto* rb = o->AddComponent<Rigidbody2D>();
      rb->SetGravityScale(0);
      rb->SetMass(1);
    }
    o->AddComponent<BoxCollider2D>()->SetSize({2, 2});
    return o;
  }

  void Fire(int n) {
    ps->Emit(n);
    engine.RunFrames(30);
  }

  Engine engine;
  ParticleSystem* ps = nullptr;
  Part_Princ* hits = nullptr;
};

// Every particle is one hit: three in one step are three blows and three pushes, each
// of one life point whatever the gun's power.
TEST_F(BulletHits, EveryParticleOnACarIsOneBlowOfOneAndOnePush) {
  GameObject* car = Target("Car", 29, true);
  auto* life = car->AddComponent<Car_Life>();
  life->CarLife = 10;
  life->SetLife(10);
  auto* c = car->AddComponent<Car_>();
  c->CarLifeSkr = life;
  Fire(3);
  EXPECT_EQ(RunSummary::Get(RunCounters::Hits, "car"), 3);
  EXPECT_FLOAT_EQ(life->Life(), 7);
  EXPECT_NEAR(car->GetComponent<Rigidbody2D>()->velocity().x, 30, 1.0f);
}

TEST_F(BulletHits, AVehiclePartTakesTheGunsPowerAndAnUnlinkedPartIsSkipped) {
  GameObject* car = Target("Car", 17, false);
  car->transform().SetPosition({0, 10, 0});
  auto* life = car->AddComponent<Car_Life>();
  life->CarLife = 20;
  life->SetLife(20);
  GameObject* part = Target("E", 29, true);
  part->AddComponent<PodajObraz>()->CarLifeSkr = life;
  Fire(2);
  EXPECT_FLOAT_EQ(life->Life(), 10);

  part->GetComponent<PodajObraz>()->CarLifeSkr = nullptr;
  Fire(1);  // no crash, nothing taken
  EXPECT_FLOAT_EQ(life->Life(), 10);
  EXPECT_EQ(RunSummary::Get(RunCounters::Hits, "car"), 2);
}

// Building chips come only from walls without a body of their own.
TEST_F(BulletHits, OnlyAWallWithoutABodyCountsAsABuilding) {
  GameObject* wall = Target("Untagged", 14, true);
  Fire(2);
  EXPECT_EQ(RunSummary::Get(RunCounters::Hits, "building"), 0);
  Destroy(wall);
  engine.RunFrames(1);
  Target("Untagged", 14, false);
  Fire(2);
  EXPECT_EQ(RunSummary::Get(RunCounters::Hits, "building"), 2);
}

}  // namespace

namespace {

using namespace eng;

class PooledBullets : public ::testing::Test {
 protected:
  void SetUp() override {
    Time::SetFixedDeltaTime(0.02f);
    CreateGameObject("Master")->AddComponent<Master>();
    pool = Pools().Create("P");
  }

  GameObject* Bullet(bool exploding) {
    auto root = std::make_unique<GameObject>("Bullet");
    root->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
    root->AddComponent<CircleCollider2D>()->SetRadius(0.2f);
    root->GetComponent<CircleCollider2D>()->SetIsTrigger(true);
    root->AddComponent<OnTrigerGun>()->WybuchakPoKolizji = exploding;
    if (!prefab_) prefab_ = std::make_shared<Prefab>("Test/Bullet", std::move(root));
    GameObject* b = pool->Spawn(prefab_, {0, 0, 0}, Quat::identity());
    b->GetComponent<OnTrigerGun>()->WybuchakPoKolizji = exploding;
    return b;
  }

  GameObject* Block(int layer, Vec2 at) {
    GameObject* g = CreateGameObject("block");
    g->SetLayer(layer);
    g->transform().SetPosition({at.x, at.y, 0});
    g->AddComponent<BoxCollider2D>()->SetSize({1, 1});
    return g;
  }

  void MoveTo(GameObject* b, Vec2 at) {
    b->GetComponent<Rigidbody2D>()->MovePosition(at);
    engine.RunFrames(3);
  }

  int SmallExplosions() const {
    int n = 0;
    for (GameObject* g : pool->spawned())
      n += g->name().find("ExplodSpamSmall") != std::string::npos;
    return n;
  }

  Engine engine;
  SpawnPool* pool = nullptr;
  std::shared_ptr<Prefab> prefab_;
};

TEST_F(PooledBullets, APlainBulletPassesEnemiesAndStopsOnTheGround) {
  GameObject* b = Bullet(false);
  Block(15, {3, 0});
  Block(29, {6, 0});
  Block(13, {9, 0});
  MoveTo(b, {3, 0});
  MoveTo(b, {6, 0});
  EXPECT_TRUE(pool->IsSpawned(b));
  MoveTo(b, {9, 0});
  EXPECT_FALSE(pool->IsSpawned(b));
}

// An exploding bullet bursts when its time is up, but not when the pool is emptied at
// the run's end; a bullet back in play is not taken by its old timer.
TEST_F(PooledBullets, AnExplodingBulletBurstsOnlyWhenItLeavesPlay) {
  GameObject* b = Bullet(true);
  b->GetComponent<OnTrigerGun>()->WrocPo(7);
  engine.RunFrames(60 * 7 - 5);
  EXPECT_TRUE(pool->IsSpawned(b));
  engine.RunFrames(10);
  EXPECT_FALSE(pool->IsSpawned(b));
  const int poCzasie = SmallExplosions();
  EXPECT_EQ(poCzasie, 1);

  GameObject* again = Bullet(true);
  again->GetComponent<OnTrigerGun>()->WrocPo(7);
  engine.RunFrames(60);
  const int przedUsun = SmallExplosions();
  again->GetComponent<OnTrigerGun>()->Usun();
  EXPECT_EQ(SmallExplosions(), przedUsun + 1) << "the early return bursts too";
  GameObject* reused = Bullet(true);
  ASSERT_EQ(reused, again);
  engine.RunFrames(60 * 7);
  EXPECT_TRUE(pool->IsSpawned(reused));

  // The run's clean-up parks what is out, bullets among it, without a burst.
  const int przed = SmallExplosions();
  pool->Despawn(reused);
  EXPECT_FALSE(pool->IsSpawned(reused));
  EXPECT_EQ(SmallExplosions(), przed);
}

}  // namespace

namespace {

using namespace eng;

// The crosshair keeps its place over the car on screen while the game camera moves.
TEST(TargetMarker, TheIconStaysOverItsTargetWhileTheCameraMoves) {
  Engine engine;
  GameObject* swiat = CreateGameObject("world camera");
  auto* kamera = swiat->AddComponent<Camera>();
  swiat->transform().SetPosition({0, 0, -10});
  GameObject* gui = CreateGameObject("gui camera");
  auto* kameraGui = gui->AddComponent<Camera>();
  kameraGui->orthographicSize = 300;
  gui->transform().SetPosition({1000, 0, -10});

  GameObject* car = CreateGameObject("car");
  car->transform().SetPosition({2, 1, 0});
  GameObject* znacznik = CreateGameObject("marker");
  auto* cel = znacznik->AddComponent<CelTarget>();
  cel->worldCamera = kamera;
  cel->guiCamera = kameraGui;
  cel->Target = &car->transform();
  GameObject* ikona = CreateGameObject("icon");
  cel->CelGUIinPool = ikona;

  engine.RunFrames(1);
  const Vec3 przed = ikona->transform().position();
  EXPECT_NEAR(przed.x, 1000 + 2 * 60, 0.5f);  // 300 / 5 interface units per world unit
  EXPECT_EQ(przed.z, 0);
  car->transform().SetPosition({3, 1, 0});
  swiat->transform().SetPosition({1, 0, -10});  // the camera keeps pace with the car
  engine.RunFrames(1);
  EXPECT_NEAR(ikona->transform().position().x, przed.x, 0.01f);
  EXPECT_NEAR(ikona->transform().position().y, przed.y, 0.01f);
}

// A loose body of layer 16 striking a killing zone ends the life; anything else does not.
TEST(KillingZone, OnlyALooseBodyEndsTheLife) {
  Engine engine;
  Time::SetFixedDeltaTime(0.02f);
  GameObject* hub = CreateGameObject("Master");
  Master* m = hub->AddComponent<Master>();
  GameObject* strefa = CreateGameObject("zone");
  strefa->AddComponent<BoxCollider2D>()->SetSize({10, 1});
  strefa->AddComponent<Zabijak>();
  auto drop = [&](int layer) {
    GameObject* g = CreateGameObject("body");
    g->SetLayer(layer);
    g->transform().SetPosition({0, 2, 0});
    g->AddComponent<Rigidbody2D>();
    g->AddComponent<BoxCollider2D>()->SetSize({1, 1});
    engine.RunFrames(60);
    Destroy(g);
  };
  drop(9);
  EXPECT_FALSE(m->GameOverB);
  drop(16);
  EXPECT_TRUE(m->GameOverB);
}

}  // namespace
