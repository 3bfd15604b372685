// Drawing cost: 2,000 vector sprites and 2,000 particles through one camera into an
// offscreen 1280x720 picture with SDL's software renderer (the headless screenshot path;
// a window's GPU renderer is faster). Split into building the draw list and rasterising.
#include <benchmark/benchmark.h>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/VectorSprite.h"
#include "platform/sdl/SdlOffscreen.h"

namespace {

using namespace eng;

constexpr int kSprites = 2000;
constexpr int kParticles = 2000;

// A crowded view: coins, dragon pieces, small houses, ground pieces and princesses, each
// about 0.6 units (36 pixels) across, spread over the 12-unit-high view: the sprites
// cover the screen about twice over, the particles once more a little.
struct BusyScene {
  BusyScene() {
    GameObject* c = CreateGameObject("camera");
    c->transform().SetPosition({0, 0, -10});
    Camera* cam = c->AddComponent<Camera>();
    cam->orthographicSize = 6;
    const char* arts[] = {"coin", "dragon_segment", "building", "ground", "princess"};
    const float scales[] = {1.0f, 0.8f, 0.15f, 0.15f, 0.7f};
    for (int i = 0; i < kSprites; ++i) {
      GameObject* g = CreateGameObject("sprite");
      g->transform().SetPosition({-10.5f + static_cast<float>(i % 50) * 0.43f,
                                  -5.5f + static_cast<float>(i / 50) * 0.28f});
      auto* s = g->AddComponent<VectorSprite>();
      int k = i % 5;
      s->art = arts[k];
      s->scale = {scales[k], scales[k]};
      s->sortingOrder = i % 7;
    }
    GameObject* fx = CreateGameObject("particles");
    auto* ps = fx->AddComponent<ParticleSystem>();
    ps->playOnAwake = false;
    ps->maxParticles = kParticles;
    ps->startLifetime = 1000;
    ps->startSpeed = 0;
    ps->startSize = MinMaxFloat(0.08f, 0.2f);
    ps->shapeRadius = 6;
    ps->sortingLayerName = "Effects";
    ps->Emit(kParticles);
    particles = ps;
  }
  ParticleSystem* particles = nullptr;
};

void BM_BuildDrawList2kSprites2kParticles(benchmark::State& state) {
  Engine engine;
  BusyScene scene;
  for (auto _ : state) {
    const DrawList& list = RenderQueue::Get().Build();
    benchmark::DoNotOptimize(list.size());
  }
}
BENCHMARK(BM_BuildDrawList2kSprites2kParticles)->Unit(benchmark::kMillisecond);

void BM_DrawFrame2kSprites2kParticlesSoftware720p(benchmark::State& state) {
  Engine engine;
  BusyScene scene;
  SdlOffscreen target(1280, 720);
  if (!target.ok()) {
    state.SkipWithError("no software renderer");
    return;
  }
  for (auto _ : state) {
    target.Render(RenderQueue::Get().Build());
  }
  state.counters["triangles"] = target.stats().triangles;
  state.counters["batches"] = target.stats().batches;
}
BENCHMARK(BM_DrawFrame2kSprites2kParticlesSoftware720p)->Unit(benchmark::kMillisecond);

}  // namespace
