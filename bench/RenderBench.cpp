// Drawing cost: vector sprites and particles through one camera into an offscreen
// 1280x720 picture with SDL's software renderer (the frame composited in memory, as
// headless screenshots and windows without a graphics card draw it), and the same
// through textured quads. Building the draw list is measured on its own, for 500 to
// 8,000 sprites, so its growth shows.
#include <benchmark/benchmark.h>
#include "platform/core/JsonText.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/VectorSprite.h"
#include "platform/sdl/SdlOffscreen.h"

namespace {

using namespace eng;

constexpr int kParticles = 2000;

// A crowded view: coins, dragon pieces, small houses, ground pieces and princesses, each
// about 0.6 units (36 pixels) across, spread over the 12-unit-high view: the sprites
// cover the screen about twice over, the particles once more a little.
struct BusyScene {
  explicit BusyScene(int sprites = 2000) {
    GameObject* c = CreateGameObject("camera");
    c->transform().SetPosition({0, 0, -10});
    Camera* cam = c->AddComponent<Camera>();
    cam->orthographicSize = 6;
    const char* arts[] = {"coin", "dragon_segment", "building", "ground", "princess"};
    const float scales[] = {1.0f, 0.8f, 0.15f, 0.15f, 0.7f};
    // More sprites than 2,000 stack deeper on the same places.
    for (int i = 0; i < sprites; ++i) {
      GameObject* g = CreateGameObject("sprite");
      int k2 = i % 2000;
      g->transform().SetPosition({-10.5f + static_cast<float>(k2 % 50) * 0.43f,
                                  -5.5f + static_cast<float>(k2 / 50) * 0.28f});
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

// The sprite count is the argument.
void BM_BuildDrawList(benchmark::State& state) {
  Engine engine;
  BusyScene scene(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    const DrawList& list = RenderQueue::Get().Build();
    benchmark::DoNotOptimize(list.size());
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_BuildDrawList)
    ->Arg(500)
    ->Arg(1000)
    ->Arg(2000)
    ->Arg(4000)
    ->Arg(8000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

void DrawFrame(benchmark::State& state, DrawPath path, int sprites) {
  Engine engine;
  BusyScene scene(sprites);
  SdlOffscreen target(1280, 720, path);
  if (!target.ok()) {
    state.SkipWithError("no software renderer");
    return;
  }
  for (auto _ : state) {
    target.Render(RenderQueue::Get().Build());
  }
  state.counters["triangles"] = target.stats().triangles;
  state.counters["batches"] = target.stats().batches;
  state.counters["sprites"] = target.stats().sprites;
}

void BM_DrawFrame2kSprites2kParticlesSoftware720p(benchmark::State& state) {
  DrawFrame(state, DrawPath::Auto, 2000);
}
BENCHMARK(BM_DrawFrame2kSprites2kParticlesSoftware720p)->Unit(benchmark::kMillisecond);

// The sprite count is the argument.
void BM_DrawFrameSoftware720p(benchmark::State& state) {
  DrawFrame(state, DrawPath::Auto, static_cast<int>(state.range(0)));
}
BENCHMARK(BM_DrawFrameSoftware720p)->Arg(500)->Arg(2000)->Arg(8000)->Unit(benchmark::kMillisecond);

// The textured quads a graphics card would get, here drawn by SDL's software renderer
// (far slower than a card; for comparing the paths' work, not for a budget).
void BM_DrawFrame2kSprites2kParticlesQuadsOnSoftware720p(benchmark::State& state) {
  DrawFrame(state, DrawPath::TexturedQuads, 2000);
}
BENCHMARK(BM_DrawFrame2kSprites2kParticlesQuadsOnSoftware720p)->Unit(benchmark::kMillisecond);

}  // namespace
