// The cost of a busy moment: 200 effect requests in one frame (debris from the shared
// particle systems, pooled explosions, blasts and captions, sounds on the banks), then
// the frames in which they play out.
#include <benchmark/benchmark.h>
#include "platform/core/JsonText.h"

#include "director/AudioManager.h"
#include "director/Master.h"
#include "director/PlayerManager.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/PoolManager.h"
#include "platform/core/Resources.h"
#include "platform/core/SpawnPool.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawList.h"
#include "platform/render/FollowCamera2D.h"
#include "platform/render/ParticleSystem.h"
#include "player/Dragon.h"

namespace {

// The hub with the main scene's effect objects, the cameras, the sound banks and a dragon.
struct EffectsWorld {
  EffectsWorld() {
    eng::GameObject* cam = eng::CreateGameObject("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform().SetPosition({0, 0, -10});
    auto* camera = cam->AddComponent<eng::Camera>();
    camera->orthographicSize = 7;
    auto* follow = cam->AddComponent<eng::FollowCamera2D>();
    auto* gui = eng::CreateGameObject("GuiKamera")->AddComponent<eng::Camera>();
    gui->isInterface = true;
    gui->cullingMask = 0;
    eng::CreateGameObject("AudioManager")->AddComponent<AudioManager>();
    eng::CreateGameObject("PlayerManager")->AddComponent<PlayerManager>();
    eng::CreateGameObject("Dragon")->AddComponent<Dragon>();
    eng::Pools().Create("P");
    eng::Instantiate(*eng::Engine::Get().resources().LoadPrefab("Pref/Efekty"));
    hub = eng::CreateGameObject("Master")->AddComponent<Master>();
    hub->WorldKameraREal = camera;
    hub->GuiKamera = gui;
    hub->ProKam = follow;
  }

  // 200 requests over the screen, as a big crash with several hits in one frame asks.
  void Burst() {
    for (int i = 0; i < 20; ++i) {
      eng::Vec3 p{static_cast<float>(i % 10) - 5, static_cast<float>(i / 10) * 3 - 2, 0};
      eng::Vec3 q{p.x + 1, p.y + 0.5f, 0};
      eng::Color c{0.8f, 0.8f, 0.8f, 1};
      // particles (5)
      hub->IskrySpam(p, 20);
      hub->DymSpam(p, 3, 2, c);
      hub->SkrawkiSpam(p, 10, c);
      hub->KamienieSpam(p, q, 6, c);
      hub->WoodSpam(p, q, 8, c);
      // pooled explosions and blasts (3)
      hub->ExplodSpam(p);
      hub->ExplodSpamSmall(q);
      hub->BombaSpam(p, 6, 0.5f);
      // sounds (2)
      hub->AudioFryyPlay(p);
      hub->AudioMetalImpPlay(q);
    }
  }

  // Everything back where a calm frame has it: pools parked, no particles in the air.
  void Calm() {
    for (const char* pool : {"P", "GUI"}) {
      if (eng::SpawnPool* s = eng::Pools().Get(pool)) s->DespawnAll();
    }
    for (eng::ParticleSystem* ps :
         {hub->PartikleIskry.get(), hub->PartikleDym.get(), hub->PartikleSkrawki.get(),
          hub->KamieniePart.get(), hub->BombPart.get()}) {
      ps->Clear();
    }
    for (auto& ps : hub->PartikleDrewno) ps->Clear();
  }

  Master* hub = nullptr;
};

void BM_TwoHundredEffectRequestsInOneFrame(benchmark::State& state) {
  eng::Engine engine;
  EffectsWorld world;
  world.Burst();  // the pools make their first copies outside the measurement
  engine.RunFrames(200);
  world.Calm();
  engine.RunFrames(1);
  for (auto _ : state) {
    world.Burst();
    engine.Frame(1.0 / 60.0);
    state.PauseTiming();
    world.Calm();
    engine.Frame(1.0 / 60.0);
    state.ResumeTiming();
  }
  state.SetLabel("requests and the frame they are made in, pools warm");
}
BENCHMARK(BM_TwoHundredEffectRequestsInOneFrame)->Unit(benchmark::kMicrosecond);

void BM_RequestsAlone(benchmark::State& state) {
  eng::Engine engine;
  EffectsWorld world;
  world.Burst();
  engine.RunFrames(200);
  for (auto _ : state) {
    world.Burst();
    state.PauseTiming();
    world.Calm();
    engine.Frame(1.0 / 60.0);
    state.ResumeTiming();
  }
  state.SetLabel("the 200 calls only");
}
BENCHMARK(BM_RequestsAlone)->Unit(benchmark::kMicrosecond);

// The second after the burst, while its particles fly and its objects play out; the
// figure is per frame.
void BM_FramesAfterTheBurst(benchmark::State& state) {
  eng::Engine engine;
  EffectsWorld world;
  world.Burst();
  engine.RunFrames(200);
  world.Calm();
  for (auto _ : state) {
    state.PauseTiming();
    world.Calm();
    world.Burst();
    engine.Frame(1.0 / 60.0);
    state.ResumeTiming();
    for (int f = 0; f < 60; ++f) {
      engine.Frame(1.0 / 60.0);
      if (state.range(0)) benchmark::DoNotOptimize(eng::RenderQueue::Get().Build());
    }
  }
  state.counters["s_per_frame"] = benchmark::Counter(
      60, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert,
      benchmark::Counter::kIs1000);
  state.SetLabel(state.range(0) ? "60 frames, draw list built each frame" : "60 frames");
}
BENCHMARK(BM_FramesAfterTheBurst)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
