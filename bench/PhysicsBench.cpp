// One physics step of a busy scene: N dynamic bodies (the argument, 150 to 2,400: boxes,
// discs and up to 20 cars on wheel joints with their motors running) on generated hilly
// ground, with every contact call delivered to a listening component on each body.
// "allocs_per_step" counts the C++ allocations a step makes (Box2D's own block allocator
// aside): contact delivery makes none once its buffers have grown.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <random>

#include "bench/AllocationCount.h"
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
  explicit BusyScene(int count) {
    Log::SetQuiet(true);
    engine_ = std::make_unique<Engine>();
    GameObject* ground = CreateGameObject("ground");
    ground->AddComponent<PolygonCollider2D>()->SetPoints(Ground());
    std::mt19937 rng(11);
    std::uniform_real_distribution<float> x(-100, 100), size(0.3f, 0.9f);
    int bodies = 0;
    const int cars = std::min(20, count / 15);
    for (int c = 0; c < cars; ++c) bodies += Car(-95.0f + c * 190.0f / cars);
    // As many layers as it takes to keep the density of the 300-body scene.
    const int layers = std::max(12, count / 25);
    while (bodies < count) {
      GameObject* g = CreateGameObject("piece");
      g->transform().SetPosition({x(rng), 6.0f + (bodies % layers) * 1.2f});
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

void Report(benchmark::State& state, int64_t steps, double box2d, int64_t allocs) {
  const double n = static_cast<double>(steps);
  state.counters["calls_per_step"] = static_cast<double>(g_calls) / n;
  state.counters["box2d_us"] = box2d * 1000 / n;
  state.counters["allocs_per_step"] = static_cast<double>(allocs) / n;
}

// The first seconds: everything falls, lands and piles up (a new scene every 3 s).
void BM_PhysicsStepLanding(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  auto scene = std::make_unique<BusyScene>(count);
  int steps = 0;
  g_calls = 0;
  int64_t total = 0, allocs = 0;
  double box2d = 0;
  for (auto _ : state) {
    if (steps == 150) {
      state.PauseTiming();
      scene.reset();
      scene = std::make_unique<BusyScene>(count);
      steps = 0;
      state.ResumeTiming();
    }
    const int64_t before = AllocationCount();
    box2d += scene->Step();
    allocs += AllocationCount() - before;
    ++steps;
    ++total;
  }
  Report(state, total, box2d, allocs);
}
BENCHMARK(BM_PhysicsStepLanding)
    ->Arg(150)
    ->Arg(300)
    ->Arg(600)
    ->Arg(1200)
    ->Arg(2400)
    ->Unit(benchmark::kMicrosecond);

// Five seconds in: the pile has settled, the cars keep driving.
void BM_PhysicsStepSettled(benchmark::State& state) {
  BusyScene scene(static_cast<int>(state.range(0)));
  for (int i = 0; i < 250; ++i) scene.Step();
  g_calls = 0;
  int64_t total = 0;
  double box2d = 0;
  const int64_t before = AllocationCount();
  for (auto _ : state) {
    box2d += scene.Step();
    ++total;
  }
  Report(state, total, box2d, AllocationCount() - before);
}
BENCHMARK(BM_PhysicsStepSettled)
    ->Arg(150)
    ->Arg(300)
    ->Arg(600)
    ->Arg(1200)
    ->Arg(2400)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
