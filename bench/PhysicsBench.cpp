// One physics step of a busy scene: 300 dynamic bodies (boxes, discs and 20 cars on
// wheel joints with their motors running) on generated hilly ground, with every
// contact call delivered to a listening component on each body.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <random>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/PolygonCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/physics/WheelJoint2D.h"

namespace {

using namespace eng;

int64_t g_calls = 0;

class Listener : public Component {
 public:
  void OnCollisionEnter2D(Collision2D& c) override { g_calls += c.contactCount() > 0; }
  void OnCollisionStay2D(Collision2D&) override { ++g_calls; }
  void OnCollisionExit2D(Collision2D&) override { ++g_calls; }
  void OnTriggerEnter2D(Collider2D&) override { ++g_calls; }
};

// Hills 240 m long with a few overhanging steps, as one filled outline.
std::vector<Vec2> Ground() {
  std::vector<Vec2> pts{{-120, -20}, {120, -20}};
  for (int i = 0; i <= 960; ++i) {
    float x = 120 - i * 0.25f;
    float y = 2 * std::sin(x * 0.15f) + 0.6f * std::sin(x * 0.7f) + 0.15f * std::sin(x * 3.0f);
    pts.push_back({x, y});
  }
  return pts;
}

class BusyScene {
 public:
  BusyScene() {
    Log::SetQuiet(true);
    engine_ = std::make_unique<Engine>();
    GameObject* ground = CreateGameObject("ground");
    ground->AddComponent<PolygonCollider2D>()->SetPoints(Ground());
    std::mt19937 rng(11);
    std::uniform_real_distribution<float> x(-100, 100), size(0.3f, 0.9f);
    int bodies = 0;
    for (int c = 0; c < 20; ++c) bodies += Car(-95.0f + c * 9.5f);
    while (bodies < 300) {
      GameObject* g = CreateGameObject("piece");
      g->transform().SetPosition({x(rng), 6.0f + (bodies % 12) * 1.2f});
      auto* rb = g->AddComponent<Rigidbody2D>();
      rb->SetMass(1 + size(rng));
      if (bodies % 2) {
        g->AddComponent<CircleCollider2D>()->SetRadius(size(rng) * 0.5f);
      } else {
        g->AddComponent<BoxCollider2D>()->SetSize({size(rng), size(rng)});
      }
      g->AddComponent<Listener>();
      ++bodies;
    }
  }
  // Returns Box2D's own share of the step, in milliseconds.
  float Step() {
    PhysicsWorld& w = PhysicsWorld::Get();
    w.Step(0.02f);
    return w.world().GetProfile().step;
  }

 private:
  int Car(float at) {
    GameObject* body = CreateGameObject("car");
    body->transform().SetPosition({at, 5});
    body->AddComponent<Rigidbody2D>()->SetMass(20);
    body->AddComponent<BoxCollider2D>()->SetSize({2.4f, 0.6f});
    body->AddComponent<Listener>();
    for (float dx : {-0.9f, 0.9f}) {
      GameObject* w = CreateGameObject("wheel");
      w->transform().SetPosition({at + dx, 4.3f});
      auto* wrb = w->AddComponent<Rigidbody2D>();
      wrb->SetMass(2);
      w->AddComponent<CircleCollider2D>()->SetRadius(0.4f);
      w->AddComponent<Listener>();
      auto* j = body->AddComponent<WheelJoint2D>();
      j->SetConnectedBody(wrb);
      j->SetAnchor({dx, -0.7f});
      j->SetUseMotor(true);
      j->SetMotor({-360, 400});
    }
    return 3;
  }
  std::unique_ptr<Engine> engine_;
};

// The first seconds: everything falls, lands and piles up (a new scene every 3 s).
void BM_PhysicsStepLanding(benchmark::State& state) {
  auto scene = std::make_unique<BusyScene>();
  int steps = 0;
  g_calls = 0;
  int64_t total = 0;
  double box2d = 0;
  for (auto _ : state) {
    if (steps == 150) {
      state.PauseTiming();
      scene.reset();
      scene = std::make_unique<BusyScene>();
      steps = 0;
      state.ResumeTiming();
    }
    box2d += scene->Step();
    ++steps;
    ++total;
  }
  state.counters["calls_per_step"] = static_cast<double>(g_calls) / static_cast<double>(total);
  state.counters["box2d_us"] = box2d * 1000 / static_cast<double>(total);
}
BENCHMARK(BM_PhysicsStepLanding)->Unit(benchmark::kMicrosecond);

// Five seconds in: the pile has settled, the cars keep driving.
void BM_PhysicsStepSettled(benchmark::State& state) {
  BusyScene scene;
  for (int i = 0; i < 250; ++i) scene.Step();
  g_calls = 0;
  int64_t total = 0;
  double box2d = 0;
  for (auto _ : state) {
    box2d += scene.Step();
    ++total;
  }
  state.counters["calls_per_step"] = static_cast<double>(g_calls) / static_cast<double>(total);
  state.counters["box2d_us"] = box2d * 1000 / static_cast<double>(total);
}
BENCHMARK(BM_PhysicsStepSettled)->Unit(benchmark::kMicrosecond);

}  // namespace
