// The guns at their busiest: 300 bullet particles in flight over a street with 6 cars
// and 20 walkers, every particle cast against the colliders and every hit read by the
// hit table. Three variants tell the share of the casts and of the hit table apart:
// collision off, collision on with nobody reading the hits, and the whole thing.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "bench/FrameCosts.h"
#include "director/Master.h"
#include "opponents/Car_.h"
#include "opponents/Car_Life.h"
#include "opponents/EnemyLife.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/PoolManager.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/ParticleSystem.h"
#include "player/Part_Princ.h"

namespace {

struct GunStreet {
  explicit GunStreet(int variant) {
    eng::Pools().Create("P");
    eng::CreateGameObject("Master")->AddComponent<Master>();
    eng::GameObject* ground = eng::CreateGameObject("ground");
    ground->SetLayer(13);
    ground->transform().SetPosition({0, -0.5f, 0});
    ground->AddComponent<eng::BoxCollider2D>()->SetSize({400, 1});
    for (int i = 0; i < 6; ++i) {
      eng::GameObject* car = eng::CreateGameObject("car");
      car->SetLayer(29);
      car->SetTag("Car");
      car->transform().SetPosition({6.0f + i * 4, 0.8f, 0});
      auto* rb = car->AddComponent<eng::Rigidbody2D>();
      rb->SetBodyType(eng::RigidbodyType2D::Kinematic);
      car->AddComponent<eng::BoxCollider2D>()->SetSize({3, 1.5f});
      auto* life = car->AddComponent<Car_Life>();
      life->CarLife = 1e9f;
      life->SetLife(1e9f);
      car->AddComponent<Car_>()->CarLifeSkr = life;
    }
    for (int i = 0; i < 20; ++i) {
      eng::GameObject* w = eng::CreateGameObject("walker");
      w->SetLayer(15);
      w->transform().SetPosition({4.0f + i * 1.5f, 1, 0});
      w->AddComponent<eng::Rigidbody2D>()->SetBodyType(eng::RigidbodyType2D::Kinematic);
      w->AddComponent<eng::BoxCollider2D>()->SetSize({0.8f, 1.9f});
    }
    eng::GameObject* gun = eng::CreateGameObject("gun");
    gun->transform().SetPosition({0, 1.5f, 0});
    ps = gun->AddComponent<eng::ParticleSystem>();
    ps->playOnAwake = false;
    ps->rateOverTime = 0;
    ps->startSpeed = 38;
    ps->startLifetime = 0.9f;
    ps->startSize = 0.16f;
    ps->emitAngle = -4;
    ps->emitSpread = 6;
    ps->maxParticles = 400;
    ps->simulationSpace = eng::ParticleSimulationSpace::World;
    ps->collision.enabled = variant > 0;
    ps->collision.collidesWith = (1u << 10) | (1u << 13) | (1u << 14) | (1u << 15) | (1u << 17) |
                                 (1u << 21) | (1u << 29) | (1u << 30);
    ps->collision.lifetimeLoss = 1;
    if (variant > 1) gun->AddComponent<Part_Princ>();
  }
  eng::ParticleSystem* ps = nullptr;
};

void BM_BulletsOverAStreet(benchmark::State& state) {
  eng::Engine engine;
  GunStreet street(static_cast<int>(state.range(0)));
  std::vector<double> frames;
  for (auto _ : state) {
    // Keep 300 in flight: top up to 300 before each frame.
    street.ps->Emit(std::max(0, 300 - street.ps->particleCount()));
    auto t0 = std::chrono::steady_clock::now();
    engine.Frame(1.0 / 60.0);
    frames.push_back(bench::Ms(std::chrono::steady_clock::now() - t0));
  }
  state.counters["median_frame_ms"] = bench::Percentile(frames, 50);
  state.counters["alive"] = street.ps->particleCount();
}
// 0: no collision, 1: casts without the hit table, 2: casts and the hit table.
BENCHMARK(BM_BulletsOverAStreet)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Iterations(600)
    ->Unit(benchmark::kMillisecond);

}  // namespace
