/*
 * Checks particle systems by counting and inspecting live particles after a known number of engine
 * frames. The fixture's system emits nothing by itself and gives its particles no speed, so each
 * test switches on just the emission, gravity or collision it is about. Collisions are answered by
 * a ray function that a test plugs in, or by the physics world where its header can be found, and
 * come back through a callback and through messages to both objects.
 */
#include <gtest/gtest.h>
#include "platform/core/JsonText.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeRegistry.h"
#include "platform/render/ParticleCollisionWorld.h"
#include "platform/render/ParticleSystem.h"
#if __has_include("platform/physics/BoxCollider2D.h")
#include "platform/physics/BoxCollider2D.h"
// Set only when the collider header exists, so the test that needs real physics drops out of
// builds without it.
#define HAVE_PHYSICS 1
#endif

using namespace eng;

namespace {

constexpr float kDt = 1.0f / 60.0f;

// Counts the OnParticleCollision messages an object gets, as a game script would.
struct CollisionCounter : Component {
  int calls = 0;
  GameObject* last = nullptr;
  void OnParticleCollision(GameObject* other) {
    ++calls;
    last = other;
  }
  // OnParticleCollision overrides nothing, so it is entered here under its name for the message to
  // find it.
  static void Methods(MethodTable& t) {
    t.Add("OnParticleCollision", &CollisionCounter::OnParticleCollision);
  }
};
REGISTER_COMPONENT(CollisionCounter);

class Particles : public ::testing::Test {
 protected:
  void SetUp() override {
    GameObject* g = CreateGameObject("fx");
    g->transform().SetPosition({0, 5});
    ps = g->AddComponent<ParticleSystem>();
    ps->playOnAwake = false;
    ps->rateOverTime = 0;
    ps->startLifetime = 1;
    ps->startSpeed = 0;
  }
  // The ray function is held statically and captures a ground object of one test's engine;
  // clearing it keeps it from being called with that pointer in a later test.
  void TearDown() override { ParticleCollisionWorld::SetRaycast({}); }
  // Runs whole engine frames, rounded to the nearest count: 1.05 s is 63 frames, just past a
  // one-second life.
  void Step(float seconds) {
    for (int i = 0, n = static_cast<int>(seconds / kDt + 0.5f); i < n; ++i) engine.RunFrames(1);
  }
  Engine engine;
  ParticleSystem* ps = nullptr;
};

TEST_F(Particles, EmitRateBurstsAndLifetime) {
  ps->Emit(7);
  EXPECT_EQ(ps->particleCount(), 7);
  Step(1.05f);
  EXPECT_EQ(ps->particleCount(), 0);  // a one-second life is over

  ps->rateOverTime = 30;
  // Long enough that nothing dies during the second that is counted below.
  ps->startLifetime = 10;
  ps->bursts = {{0.5f, 12, 2, 0.25f}};
  ps->Play();
  EXPECT_TRUE(ps->isEmitting());
  Step(1.0f);
  // 30 a second, plus the burst of 12 twice (at 0.5 s and 0.75 s).
  EXPECT_NEAR(ps->particleCount(), 30 + 24, 1);
}

TEST_F(Particles, StopPauseClearAndSimulateByHand) {
  ps->rateOverTime = 60;
  ps->startLifetime = 5;
  ps->Play();
  Step(0.5f);
  int n = ps->particleCount();
  EXPECT_GT(n, 20);
  ps->Stop();
  EXPECT_FALSE(ps->isEmitting());
  Step(0.5f);
  EXPECT_EQ(ps->particleCount(), n);  // kept, not added to
  EXPECT_FALSE(ps->isStopped());      // still alive

  ps->Pause();
  // Copied by value, so that it can be compared after the paused frames.
  float life = ps->particles()[0].remainingLifetime;
  Step(0.5f);
  EXPECT_EQ(ps->particles()[0].remainingLifetime, life);

  // Simulate runs on a clock of its own (the game's time may be slowed) and stays paused.
  engine.time().timeScale = 0;
  ps->Stop(true, ParticleStopBehavior::StopEmittingAndClear);
  EXPECT_EQ(ps->particleCount(), 0);
  ps->Simulate(0.5f, true, true);
  EXPECT_TRUE(ps->isPaused());
  // 60 a second for half a second is 30. The last argument restarts the system here; with false
  // below, the next half second adds to these and gives 60.
  EXPECT_NEAR(ps->particleCount(), 30, 1);
  ps->Simulate(0.5f, true, false);
  EXPECT_NEAR(ps->particleCount(), 60, 1);
  ps->Clear();
  EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(Particles, GravityColourOverLifeAndTintAtEmission) {
  ps->gravityModifier = 1;
  ps->startLifetime = 2;
  ps->simulationSpace = ParticleSimulationSpace::World;
  ps->colorOverLifetime = {{0, Color::white()}, {1, {1, 1, 1, 0}}};
  EmitParams tint;
  tint.startColor = Color{1, 0, 0, 1};
  ps->Emit(tint, 1);
  Step(1.0f);
  ASSERT_EQ(ps->particleCount(), 1);
  const Particle& p = ps->particles()[0];
  // In world space the height starts at the object's 5, and one second of falling takes off 4.9.
  // The tolerance covers the error of moving in frame-sized steps.
  EXPECT_NEAR(p.position.y, 5 - 0.5f * 9.81f, 0.15f);
  EXPECT_EQ(p.startColor, (Color{1, 0, 0, 1}));
  const DrawList& list = RenderQueue::Get().Build();
  ASSERT_EQ(list.size(), 1u);
  // One second is half of the two-second life, so the fade from 1 to 0 stands at 0.5; the red tint
  // has full alpha and does not change that.
  EXPECT_NEAR(list.commands()[0].dots.at(0).color.a, 0.5f, 0.02f);
}

TEST_F(Particles, HitsOnTheGroundAreReportedPerObject) {
  // A flat ground along y = 0, on layer 8, standing in for the physics world.
  GameObject* ground = CreateGameObject("ground");
  ground->SetLayer(8);
  auto* counter = ground->AddComponent<CollisionCounter>();
  auto* selfCounter = ps->gameObject().AddComponent<CollisionCounter>();
  // Reports a hit only when the mask holds layer 8 and the step goes from above the ground to
  // below it. A step from y = 0.3 to y = -0.1 hits at f = 0.3 / 0.4 = 0.75 of its length.
  ParticleCollisionWorld::SetRaycast([ground](Vec2 a, Vec2 b, uint32_t mask, ParticleRayHit& hit) {
    if (!(mask & (1u << 8)) || a.y < 0 || b.y > 0) return false;
    float f = a.y / (a.y - b.y);
    hit = {a + (b - a) * f, {0, 1}, f, nullptr, ground};
    return true;
  });
  ps->collision.enabled = true;
  ps->collision.collidesWith = 1u << 8;
  ps->gravityModifier = 1;
  ps->startLifetime = 5;
  ps->startSize = 0.2f;
  int reports = 0, events = 0;
  Vec2 where;
  ps->onParticleCollision = [&](ParticleSystem& s, GameObject& other) {
    EXPECT_EQ(&other, ground);
    std::vector<ParticleCollisionEvent> list;
    events += s.GetCollisionEvents(other, list);
    EXPECT_LE(static_cast<int>(list.size()), s.GetSafeCollisionEventSize());
    if (!list.empty()) where = list[0].intersection;
    ++reports;
  };
  ps->Emit(3);
  Step(1.5f);  // a fall of five units takes about a second
  EXPECT_GE(reports, 1);
  EXPECT_GE(events, 3);
  EXPECT_NEAR(where.y, 0, 1e-3f);
  // Several particles may land in one frame and share a report, so there can be fewer reports than
  // events, but each report goes with exactly one message to the ground.
  EXPECT_EQ(counter->calls, reports);
  EXPECT_EQ(counter->last, &ps->gameObject());
  EXPECT_EQ(selfCounter->last, ground);
  // WorldPosition is used because no simulation space is set here, and a raw position could be
  // relative to the object.
  for (const Particle& p : ps->particles()) EXPECT_GE(ps->WorldPosition(p).y, 0);

  // Off the mask: they fall through.
  ps->Clear();
  ps->collision.collidesWith = 1u << 9;
  ps->Emit(1);
  Step(1.5f);
  EXPECT_LT(ps->WorldPosition(ps->particles()[0]).y, 0);
}

#ifdef HAVE_PHYSICS
TEST_F(Particles, ReportTheGroundColliderOfThePhysicsWorld) {
  GameObject* ground = CreateGameObject("ground");
  ground->SetLayer(8);
  // One unit high and centred at -0.5, the box has its top at y = 0, where the hit is expected.
  ground->transform().SetPosition({0, -0.5f});
  ground->AddComponent<BoxCollider2D>()->SetSize({20, 1});
  ps->collision.enabled = true;
  ps->collision.collidesWith = 1u << 8;
  ps->gravityModifier = 1;
  ps->startLifetime = 5;
  std::vector<ParticleCollisionEvent> events;
  GameObject* touched = nullptr;
  ps->onParticleCollision = [&](ParticleSystem& s, GameObject& other) {
    touched = &other;
    s.GetCollisionEvents(other, events);
  };
  ps->Emit(2);
  Step(1.5f);
  ASSERT_EQ(touched, ground);
  ASSERT_FALSE(events.empty());
  EXPECT_NEAR(events[0].intersection.y, 0, 0.01f);
  EXPECT_NEAR(events[0].normal.y, 1, 0.01f);
  EXPECT_NE(events[0].collider, nullptr);
}
#endif

TEST_F(Particles, SubEmitterFiresWhereParticlesDie) {
  GameObject* subObj = CreateGameObject("sparks");
  auto* sub = subObj->AddComponent<ParticleSystem>();
  sub->playOnAwake = false;
  sub->rateOverTime = 0;
  sub->startLifetime = 10;
  sub->startSpeed = 0;
  sub->simulationSpace = ParticleSimulationSpace::World;
  ps->subEmitterDeath = sub;
  ps->subEmitterDeathCount = 4;
  ps->startLifetime = 0.5f;
  ps->Emit(2);
  Step(0.6f);
  EXPECT_EQ(ps->particleCount(), 0);
  // Two deaths with four sparks each. The sparks live for 10 s, so none is gone by the time of the
  // count.
  ASSERT_EQ(sub->particleCount(), 8);
  // The spark object itself is never moved to y = 5, so this height can only come from where the
  // particles died.
  EXPECT_NEAR(sub->particles()[0].position.y, 5, 1e-3f);
}

}  // namespace
