// The cost of a busy street of ground enemies: 60 police runners and zombies in play
// (state loops, slope probes, drive and tilt), 20 corpses and hats in flight, and 100
// enemy bullets a frame's worth flying at the dragon's body and the ground. The frame
// cost's median and 99th percentile are the figures (goal: 1 ms and 2 ms).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "bench/FrameCosts.h"
#include "core/EffectService.h"
#include "core/Layers.h"
#include "director/Master.h"
#include "opponents/EnemyLife.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/PoolManager.h"
#include "platform/core/Resources.h"
#include "platform/core/SpawnPool.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"

namespace {

struct Street {
  Street() {
    eng::GameObject* cam = eng::CreateGameObject("Main Camera");
    cam->SetTag("MainCamera");
    cam->AddComponent<eng::Camera>()->orthographicSize = 7;
    pool = eng::Pools().Create("P");
    eng::Instantiate(*eng::Engine::Get().resources().LoadPrefab("Pref/Efekty"));
    hub = eng::CreateGameObject("Master")->AddComponent<Master>();
    eng::GameObject* ground = eng::CreateGameObject("Ziemia");
    ground->SetLayer(Layers::Ground.number);
    ground->transform().SetPosition({0, -5, 0});
    ground->AddComponent<eng::BoxCollider2D>()->SetSize({400, 10});
    // A still target on the dragon's layer for the bullets.
    eng::GameObject* cel = eng::CreateGameObject("Cialo");
    cel->SetLayer(Layers::DragonBody.number);
    cel->transform().SetPosition({-20, 1.5f, 0});
    cel->AddComponent<eng::Rigidbody2D>()->SetBodyType(eng::RigidbodyType2D::Kinematic);
    cel->AddComponent<eng::CircleCollider2D>()->SetRadius(1.5f);
    auto& res = eng::Engine::Get().resources();
    police = res.LoadPrefab("A_Pref/Zombie/World0/EPolice_Police");
    zombie = res.LoadPrefab("A_Pref/Zombie/World0/EnZom3Cywil");
    for (int i = 0; i < 60; ++i) {
      pool->Spawn(i % 2 ? police : zombie, {static_cast<float>(i) * 1.5f - 45, 0, 0},
                  eng::Quat::identity());
    }
    if (EffectService* e = EffectService::instance) {
      e->PodepnijEfekty();
      gun = e->pola.FireEnemyPart.get();
    }
  }
  // Twenty deaths: their corpses and hats fly; twenty fresh enemies take their places.
  void Deaths() {
    std::vector<eng::GameObject*> alive;
    for (eng::GameObject* o : pool->spawned()) {
      if (o->GetComponent<EnemyLife>()) alive.push_back(o);
    }
    for (size_t i = 0; i < 20 && i < alive.size(); ++i) {
      eng::Vec3 p = alive[i]->transform().position();
      alive[i]->GetComponent<EnemyLife>()->Dostal(p, 1);
      pool->Spawn(i % 2 ? police : zombie, p, eng::Quat::identity());
    }
  }
  void Volley() {
    if (!gun) return;
    gun->transform().SetPosition({0, 1.5f, 0});
    gun->transform().SetEulerAngles({0, 0, 180});
    gun->Emit(60);
    gun->transform().SetEulerAngles({0, 0, 240});
    gun->Emit(40);
  }
  eng::SpawnPool* pool = nullptr;
  Master* hub = nullptr;
  eng::ParticleSystem* gun = nullptr;
  std::shared_ptr<eng::Prefab> police, zombie;
};

using bench::Ms;

void BM_BusyStreetOfGroundEnemies(benchmark::State& state) {
  eng::Engine engine;
  Street street;
  street.Deaths();  // the pool makes its corpses and hats outside the measurement
  engine.RunFrames(120);
  std::vector<double> costs;
  for (auto _ : state) {
    street.Deaths();
    street.Volley();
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
BENCHMARK(BM_BusyStreetOfGroundEnemies)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
