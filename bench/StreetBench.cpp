// The worst moment of a street: six demolishable houses and forty loose props, ten
// size-15 blasts asked for in one frame over the rooftops while three of the houses
// begin to come down; every frame of the next 1.5 s of game time is timed. Apart from
// that, what the first use of a pooled blast costs (its grid of probe points is made).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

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
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Camera.h"
#include "world/BudynekDoRozw.h"
#include "world/KolBud.h"

namespace {

constexpr int kDomy = 6;
constexpr float kOdstep = 9;  // between houses, as the segments space them
constexpr int kFrames = 90;   // 1.5 s at 60 frames a second

const char* const kSzablony[] = {
    "A_Pref/Budynki/World0/Budynek1", "A_Pref/Budynki/World0/Budynek2",
    "A_Pref/Budynki/World0/Budynek3", "A_Pref/Budynki/World1/Saloon",
    "A_Pref/Budynki/World2/Kopula",   "A_Pref/Budynki/World3/Swiatynia",
};

struct Street {
  Street() {
    eng::GameObject* cam = eng::CreateGameObject("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform().SetPosition({22, 4, -10});
    cam->AddComponent<eng::Camera>()->orthographicSize = 14;
    eng::Pools().Create("P");
    eng::Instantiate(*eng::Engine::Get().resources().LoadPrefab("Pref/Efekty"));
    hub = eng::CreateGameObject("Master")->AddComponent<Master>();
    eng::GameObject* ground = eng::CreateGameObject("Teren");
    ground->SetLayer(Layers::Ground.number);
    ground->transform().SetPosition({22, -5.4f, 0});
    ground->AddComponent<eng::BoxCollider2D>()->SetSize({90, 10});
    // Forty props between and in front of the houses: crates on the debris and loose
    // body layers, resting on the street.
    for (int i = 0; i < 40; ++i) {
      eng::GameObject* prop = eng::CreateGameObject("Skrzynka");
      prop->SetLayer(i % 2 ? Layers::Debris.number : Layers::LooseBodies.number);
      prop->transform().SetPosition({static_cast<float>(i) * 1.2f - 2, 0.3f, 0});
      prop->AddComponent<eng::Rigidbody2D>();
      prop->AddComponent<eng::BoxCollider2D>()->SetSize({0.6f, 0.6f});
    }
    Houses();
  }
  // Fresh houses each time: one that came down cannot fall again. They stand in one
  // street object, which the rubble points join when their house falls.
  void Houses() {
    ulica = eng::CreateGameObject("Ulica");
    domy.clear();
    for (int i = 0; i < kDomy; ++i) {
      auto prefab = eng::Engine::Get().resources().LoadPrefab(kSzablony[i]);
      domy.push_back(eng::Instantiate(*prefab->root(), {static_cast<float>(i) * kOdstep, -0.4f, 1},
                                      eng::Quat::identity(), &ulica->transform()));
    }
  }
  // Ten blasts over the rooftops (they bite the walls, the ground floors stay), and
  // three houses lose their last brick cells.
  void TheMoment(bool blasts = true, bool collapses = true) {
    for (int i = 0; blasts && i < 10; ++i) {
      hub->BombaSpam({static_cast<float>(i) * 5, 9, 0}, 15, 0.6f);
    }
    for (int i = 0; collapses && i < 3; ++i) {
      for (auto& part : domy[static_cast<size_t>(i) * 2]->GetComponent<BudynekDoRozw>()->Trigerry) {
        part->gameObject().SetActive(false);
      }
    }
  }
  void Calm() {
    eng::Pools().Get("P")->DespawnAll();
    eng::Destroy(ulica);
    domy.clear();
  }
  Master* hub = nullptr;
  eng::GameObject* ulica = nullptr;
  std::vector<eng::GameObject*> domy;
};

using bench::Ms;

// Argument 0: the whole moment; 1 and 2: its blasts or its collapses alone, to tell
// their costs apart; 3: nothing happens, the street's own cost.
void BM_StreetOfFallingHouses(benchmark::State& state) {
  eng::Engine engine;
  Street street;
  engine.RunFrames(2);
  street.TheMoment();  // the pool makes its blasts and the effects their objects here
  engine.RunFrames(150);
  street.Calm();
  engine.RunFrames(1);
  street.Houses();
  engine.RunFrames(2);
  double worst = 0, sumWorst = 0, sum = 0;
  int frames = 0, runs = 0, holes = 0;
  const int what = static_cast<int>(state.range(0));
  for (auto _ : state) {
    street.TheMoment(what == 0 || what == 1, what == 0 || what == 2);
    double worstHere = 0;
    for (int f = 0; f < kFrames; ++f) {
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
    holes = eng::Pools().Get("P")->spawnedCount();  // holes, leftovers and effects
    street.Calm();
    engine.Frame(1.0 / 60.0);
    street.Houses();
    engine.RunFrames(2);
    state.ResumeTiming();
  }
  state.counters["worst_frame_ms"] = worst;
  state.counters["typical_worst_ms"] = runs ? sumWorst / runs : 0;
  state.counters["mean_frame_ms"] = frames ? sum / frames : 0;
  state.counters["pooled_left"] = holes;
  const char* const labels[] = {"blasts and collapses", "the blasts alone", "the collapses alone",
                                "the street at rest"};
  state.SetLabel(std::string(labels[what]) + ", 90 frames; goal: worst < 2 ms, mean < 0.5 ms");
}
BENCHMARK(BM_StreetOfFallingHouses)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

// One blast asked for over the street from an empty pool: the pool makes the object and
// the object its 400 probe points.
void BM_StreetBlastFirstUse(benchmark::State& state) {
  eng::Engine engine;
  Street street;
  engine.RunFrames(2);
  for (auto _ : state) {
    state.PauseTiming();
    eng::Pools().DestroyPool("P");
    eng::Pools().Create("P");
    state.ResumeTiming();
    street.hub->BombaSpam({20, 9, 0}, 15, 0.6f);
  }
  state.SetLabel("one blast spawned from an empty pool");
}
BENCHMARK(BM_StreetBlastFirstUse)->Unit(benchmark::kMicrosecond);

}  // namespace
