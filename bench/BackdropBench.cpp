// What the backdrop costs a frame: the theme repainting about 3,000 registered renderers
// during a change (twice the busiest segment mix), four far layers streaming and the
// parallax moving them; and the same frame between changes, when the theme paints
// nothing.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "core/KoloryBgClass.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer2D.h"
#include "world/GradientBackground.h"
#include "world/MyParalaxa.h"
#include "world/Plan_Spam.h"

namespace {

std::shared_ptr<KoloryBgClass> Zestaw(float v) {
  eng::Color c{v, v, v, 1};
  auto k = std::make_shared<KoloryBgClass>();
  k->NieboGradient = {c, c, c, c};
  k->NieboGlow = c;
  k->KolorPlanow = {c, c, c, c};
  k->KolorChmur = {c, c, c, c};
  k->Glow = c;
  k->KolorMurow = c;
  k->BlikLightAndShadow = {c, c};
  k->OknoWhiteAndGlow = {c, c};
  k->OknaWtle = {c, c};
  k->TerenKolor = {c, c};
  return k;
}

struct Backdrop {
  Backdrop() {
    eng::GameObject* k = eng::CreateGameObject("Main Camera");
    k->SetTag("MainCamera");
    kam = &k->transform();
    auto* cam = k->AddComponent<eng::Camera>();
    cam->orthographicSize = 9;
    gb = eng::CreateGameObject("GradientBackground")->AddComponent<GradientBackground>();
    // Walls, windows, glows, glints and terrain in the proportions of a busy street.
    GradientBackground::Lista* listy[] = {&gb->Mur,       &gb->MurTk2,       &gb->MurSVG,
                                          &gb->OknaTk2,   &gb->OknaWhiteTk2, &gb->GlowTk2,
                                          &gb->BlikLight, &gb->BlikShadow,   &gb->MatFillList};
    eng::GameObject* kont = eng::CreateGameObject("Renderery");
    for (int i = 0; i < 3000; ++i) {
      auto* r = eng::CreateGameObject("r", &kont->transform())->AddComponent<eng::MeshRenderer2D>();
      listy[i % 9]->emplace_back(r);
    }
    px = eng::CreateGameObject("MyParalaxa")->AddComponent<MyParalaxa>();
    const char* warstwy[][2] = {{"PlanNiebo", "Niebo_A"},
                                {"PlanMiasto2", "Miasto2_A"},
                                {"PlanMiasto4", "Miasto4_A"},
                                {"PlanMiasto5", "Miasto5_A"}};
    for (auto& w : warstwy) {
      eng::GameObject* o = eng::CreateGameObject(w[0]);
      o->SetActive(false);
      auto* ps = o->AddComponent<Plan_Spam>();
      ps->MyCam = cam;
      ps->PoolName = w[0];
      ps->SciezkaWorld0 = {w[1]};
      ps->StartPozP = {{-40, 0, 0}};
      o->SetActive(true);
      px->Plan2.emplace_back(&o->transform());
    }
  }
  void Krok() {
    kam->SetPosition(kam->position() + eng::Vec3{0.25f, 0, 0});
    eng::Engine::Get().RunFrames(1);
  }
  eng::Transform* kam = nullptr;
  GradientBackground* gb = nullptr;
  MyParalaxa* px = nullptr;
};

// A frame while a change runs: every listed renderer repainted.
void BM_FrameDuringAColourChange(benchmark::State& state) {
  eng::Engine engine;
  Backdrop b;
  auto a = Zestaw(0.3f), c = Zestaw(0.7f);
  b.Krok();
  bool ktory = false;
  for (auto _ : state) {
    state.PauseTiming();
    b.gb->ZmianaTla((ktory = !ktory) ? a : c, 1000);
    state.ResumeTiming();
    b.Krok();
  }
}
BENCHMARK(BM_FrameDuringAColourChange)->Unit(benchmark::kMillisecond);

// The same frame between changes: the theme paints nothing.
void BM_FrameBetweenChanges(benchmark::State& state) {
  eng::Engine engine;
  Backdrop b;
  b.Krok();
  for (auto _ : state) b.Krok();
}
BENCHMARK(BM_FrameBetweenChanges)->Unit(benchmark::kMillisecond);

}  // namespace
