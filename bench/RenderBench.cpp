// Drawing cost: vector sprites and particles through one camera into an offscreen
// 1280x720 picture with SDL's software renderer (the frame composited in memory, as
// headless screenshots and windows without a graphics card draw it), and the same
// through textured quads. Building the draw list is measured on its own, for 500 to
// 8,000 sprites, so its growth shows. The street's meshes (a ground gradient over the
// lower half of the screen, translucent interface panels and a fading trail) are
// measured on their own.
#include <benchmark/benchmark.h>
#include "platform/core/JsonText.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer2D.h"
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

// The lower half of the view in ground strips shaded top to bottom and across (a gradient
// in each triangle), four translucent panels of one colour and a trail fading along its
// length, as a street frame has them.
struct StreetMeshes {
  StreetMeshes() {
    GameObject* c = CreateGameObject("camera");
    c->transform().SetPosition({0, 0, -10});
    c->AddComponent<Camera>()->orthographicSize = 6;
    const Color soil{0.45f, 0.3f, 0.18f, 1}, deep{0.3f, 0.2f, 0.1f, 1};
    for (int strip = 0; strip < 24; ++strip) {
      float x = -11 + static_cast<float>(strip);
      auto* ground = CreateGameObject("ground")->AddComponent<MeshRenderer2D>();
      float lift = 0.004f * static_cast<float>(strip);
      Color top{soil.r + lift, soil.g + lift, soil.b, 1};
      ground->SetMesh({{x, -6}, {x + 1, -6}, {x + 1, 0.3f}, {x, 0}}, {deep, deep, top, soil},
                      {0, 1, 2, 0, 2, 3});
    }
    for (int panel = 0; panel < 4; ++panel) {
      auto* p = CreateGameObject("panel")->AddComponent<MeshRenderer2D>();
      p->transform().SetPosition({-7.5f + 5 * static_cast<float>(panel), 4.5f});
      Color shade{0.1f, 0.15f, 0.25f, 0.55f};
      p->SetQuad({4, 1.5f}, shade, shade, shade, shade);
      p->sortingOrder = 10;
    }
    auto* trail = CreateGameObject("trail")->AddComponent<MeshRenderer2D>();
    std::vector<Vec2> v;
    std::vector<Color> col;
    std::vector<int> t;
    for (int i = 0; i <= 30; ++i) {
      float x = -8 + 0.3f * static_cast<float>(i), fade = static_cast<float>(i) / 30;
      v.insert(v.end(), {{x, 0.6f + 0.4f * fade}, {x, 1.4f - 0.4f * fade}});
      col.insert(col.end(), 2, Color{1, 0.9f, 0.6f, 0.7f * fade});
      if (i > 0) t.insert(t.end(), {2 * i - 2, 2 * i - 1, 2 * i + 1, 2 * i - 2, 2 * i + 1, 2 * i});
    }
    trail->SetMesh(v, col, t);
    trail->sortingOrder = 5;
  }
};

void BM_DrawStreetMeshesSoftware720p(benchmark::State& state) {
  Engine engine;
  StreetMeshes scene;
  SdlOffscreen target(1280, 720, DrawPath::Auto);
  if (!target.ok()) {
    state.SkipWithError("no software renderer");
    return;
  }
  for (auto _ : state) {
    target.Render(RenderQueue::Get().Build());
  }
  state.counters["triangles"] = target.stats().triangles;
}
BENCHMARK(BM_DrawStreetMeshesSoftware720p)->Unit(benchmark::kMillisecond);

}  // namespace
