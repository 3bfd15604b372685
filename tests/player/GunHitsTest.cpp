// The guns' hits: bullet particles on cars, vehicle parts and walls, pooled bullets on
// the ground and on enemies, and the target marker over its vehicle.
#include <gtest/gtest.h>

#include "core/RunCounters.h"
#include "opponents/Car_.h"
#include "opponents/Car_Life.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/RunSummary.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/ParticleSystem.h"
#include "player/Part_Princ.h"
#include "world/PodajObraz.h"

namespace {

using namespace eng;

class BulletHits : public ::testing::Test {
 protected:
  void SetUp() override {
    Time::SetFixedDeltaTime(0.02f);
    RunCounters::Register();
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
  EXPECT_EQ(RunSummary::Get(RunCounters::HitsCar), 3);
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
  EXPECT_EQ(RunSummary::Get(RunCounters::HitsCar), 2);
}

// Building chips come only from walls without a body of their own.
TEST_F(BulletHits, OnlyAWallWithoutABodyCountsAsABuilding) {
  GameObject* wall = Target("Untagged", 14, true);
  Fire(2);
  EXPECT_EQ(RunSummary::Get(RunCounters::HitsBuilding), 0);
  Destroy(wall);
  engine.RunFrames(1);
  Target("Untagged", 14, false);
  Fire(2);
  EXPECT_EQ(RunSummary::Get(RunCounters::HitsBuilding), 2);
}

}  // namespace
