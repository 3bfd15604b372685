// The cost of a big moment of destruction: ten size-15 blasts in one frame over a street
// of wall boxes, every probe point reached and most of them biting a hole; and what a
// blast object costs the first time the pool makes it (its 400 probe points).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "bench/FrameCosts.h"
#include "core/Layers.h"
#include "director/Master.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/PoolManager.h"
#include "platform/core/Resources.h"
#include "platform/core/SpawnPool.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/Camera.h"

namespace {

struct BlastStreet {
  BlastStreet() {
    eng::GameObject* cam = eng::CreateGameObject("Main Camera");
    cam->SetTag("MainCamera");
    cam->AddComponent<eng::Camera>()->orthographicSize = 7;
    eng::Pools().Create("P");
    eng::Instantiate(*eng::Engine::Get().resources().LoadPrefab("Pref/Efekty"));
    hub = eng::CreateGameObject("Master")->AddComponent<Master>();
    // A street of houses: wall boxes 3 wide and 8 high, a unit apart, along 60 units.
    for (int i = 0; i < 15; ++i) {
      eng::GameObject* wall = eng::CreateGameObject("wall");
      wall->SetLayer(Layers::Buildings.number);
      wall->transform().SetPosition({static_cast<float>(i) * 4 - 28, 3, 0});
      wall->AddComponent<eng::BoxCollider2D>()->SetSize({3, 8});
    }
  }
  void TenBlasts() {
    for (int i = 0; i < 10; ++i) hub->BombaSpam({static_cast<float>(i) * 5 - 25, 1, 0}, 15, 0.6f);
  }
  void Calm() {
    if (eng::SpawnPool* s = eng::Pools().Get("P")) s->DespawnAll();
  }
  Master* hub = nullptr;
};

using bench::Ms;

// 1.5 s of game time from the frame the ten blasts are asked for, pools warm.
void BM_TenBigBlastsOverAStreet(benchmark::State& state) {
  eng::Engine engine;
  BlastStreet street;
  street.TenBlasts();  // the pool makes its ten blast objects outside the measurement
  engine.RunFrames(120);
  street.Calm();
  double worst = 0, sumWorst = 0, sum = 0;
  int frames = 0, runs = 0, holes = 0;
  for (auto _ : state) {
    street.TenBlasts();
    double worstHere = 0;
    for (int f = 0; f < 90; ++f) {
      auto t0 = std::chrono::steady_clock::now();
      engine.Frame(1.0 / 60.0);
      double ms = Ms(std::chrono::steady_clock::now() - t0);
      worstHere = std::max(worstHere, ms);
      sum += ms;
      ++frames;
    }
    worst = std::max(worst, worstHere);
    sumWorst += worstHere;
    ++runs;
    state.PauseTiming();
    holes = eng::Pools().Get("P")->spawnedCount();  // the blasts are gone, their holes stay
    street.Calm();
    engine.Frame(1.0 / 60.0);
    state.ResumeTiming();
  }
  state.counters["worst_frame_ms"] = worst;
  state.counters["typical_worst_ms"] = runs ? sumWorst / runs : 0;
  state.counters["mean_frame_ms"] = frames ? sum / frames : 0;
  state.counters["holes"] = holes;
  state.SetLabel("90 frames from the request");
}
BENCHMARK(BM_TenBigBlastsOverAStreet)->Unit(benchmark::kMillisecond);

// A blast object made by the pool: the grid of probe points is built here, once.
void BM_BlastFirstUse(benchmark::State& state) {
  eng::Engine engine;
  BlastStreet street;
  for (auto _ : state) {
    state.PauseTiming();
    eng::Pools().DestroyPool("P");
    eng::Pools().Create("P");
    state.ResumeTiming();
    street.hub->BombaSpam({0, 1, 0}, 15, 0.6f);
  }
  state.SetLabel("one spawn from an empty pool");
}
BENCHMARK(BM_BlastFirstUse)->Unit(benchmark::kMicrosecond);

}  // namespace
