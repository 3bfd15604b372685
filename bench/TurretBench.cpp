// The cost of a sky full of enemy fire: 20 homing rockets, 10 weaving bombs, 30 arrows in
// flight, 10 drones with their lasers and burn marks, 6 turret heads attacking and 4
// robot guns in a series, all at once. The frame cost's median and 99th percentile are
// the figures (goal: 1 ms and 2 ms).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "bench/FrameCosts.h"
#include "core/Layers.h"
#include "director/Master.h"
#include "director/SpamWorld.h"
#include "opponents/AtakGlowa.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/PoolManager.h"
#include "platform/core/Resources.h"
#include "platform/core/SpawnPool.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Camera.h"
#include "player/Dragon.h"

namespace {

struct Sky {
  Sky() {
    eng::GameObject* cam = eng::CreateGameObject("Main Camera");
    cam->SetTag("MainCamera");
    cam->AddComponent<eng::Camera>()->orthographicSize = 12;
    pool = eng::Pools().Create("P");
    eng::Instantiate(*eng::Engine::Get().resources().LoadPrefab("Pref/Efekty"));
    hub = eng::CreateGameObject("Master")->AddComponent<Master>();
    eng::GameObject* ground = eng::CreateGameObject("Ziemia");
    ground->SetLayer(Layers::Ground.number);
    ground->transform().SetPosition({0, -5, 0});
    ground->AddComponent<eng::BoxCollider2D>()->SetSize({600, 10});
    // The screen edges the robot guns test against, far apart and still.
    sw = eng::CreateGameObject("SpamWorld")->AddComponent<SpamWorld>();
    sw->SetEnabled(false);
    sw->KrawedzObrazuL = &eng::CreateGameObject("L")->transform();
    sw->KrawedzObrazuR = &eng::CreateGameObject("R")->transform();
    sw->KrawedzObrazuL->SetPosition({-300, 0, 0});
    sw->KrawedzObrazuR->SetPosition({300, 0, 0});
    // A still dragon high up, out of reach: everything homes on it and flies on.
    eng::GameObject* smok = eng::CreateGameObject("Smok");
    smok->transform().SetPosition({0, 200, 0});
    smok->AddComponent<Dragon>()->SetEnabled(false);
    auto& res = eng::Engine::Get().resources();
    rocket = res.LoadPrefab("A_Pref/Wieze/Rakieta");
    bomb = res.LoadPrefab("A_Pref/Wieze/Bomba");
    arrow = res.LoadPrefab("A_Pref/Wieze/Strzala");
    drone = res.LoadPrefab("A_Pref/Wieze/Dron");
    for (int i = 0; i < 6; ++i) {
      eng::GameObject* g = eng::Instantiate(*res.LoadPrefab("A_Pref/Wieze/Glowa"));
      g->transform().SetPosition({-60.0f + 20 * i, 0, 0});
      heads.push_back(g->GetComponent<AtakGlowa>());
    }
    for (int i = 0; i < 4; ++i) {
      eng::GameObject* g = eng::Instantiate(*res.LoadPrefab("A_Pref/Wieze/Robot"));
      g->transform().SetPosition({-50.0f + 30 * i, 0, 0});
    }
  }
  void Wave() {
    for (int i = 0; i < 20; ++i)
      pool->Despawn(pool->Spawn(rocket, {-100.0f + 10 * i, 10, 0}, eng::Quat::identity()), 1);
    for (int i = 0; i < 10; ++i) {
      pool->Despawn(pool->Spawn(bomb, {-80.0f + 15 * i, 20, 0}, eng::Quat::identity()), 1);
      pool->Despawn(pool->Spawn(drone, {-90.0f + 18 * i, 2, 0}, eng::Quat::identity()), 1);
    }
    for (int i = 0; i < 30; ++i) {
      pool->Despawn(pool->Spawn(arrow, {-100.0f + 6 * i, 30, 0}, eng::Quat::Euler(0, 0, 200)), 1);
    }
    for (AtakGlowa* h : heads) h->PlayAtak();
  }
  eng::SpawnPool* pool = nullptr;
  Master* hub = nullptr;
  SpamWorld* sw = nullptr;
  std::vector<AtakGlowa*> heads;
  std::shared_ptr<eng::Prefab> rocket, bomb, arrow, drone;
};

using bench::Ms;

void BM_SkyFullOfEnemyFire(benchmark::State& state) {
  eng::Engine engine;
  Sky sky;
  sky.Wave();  // the pool makes its copies outside the measurement
  engine.RunFrames(120);
  std::vector<double> costs;
  for (auto _ : state) {
    sky.Wave();
    for (int f = 0; f < 60; ++f) {
      auto t0 = std::chrono::steady_clock::now();
      engine.Frame(1.0 / 60.0);
      costs.push_back(Ms(std::chrono::steady_clock::now() - t0));
    }
  }
  if (!costs.empty()) {
    state.counters["median_frame_ms"] = bench::Percentile(costs, 50);
    state.counters["p99_frame_ms"] = bench::Percentile(costs, 99);
  }
}
BENCHMARK(BM_SkyFullOfEnemyFire)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
