// The interface's cost per frame: drawing a busy HUD (bars, timers, labels under two
// panels) into the draw list, and finding the button under a finger among many.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/DrawList.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIPanel.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UISprite.h"
#include "platform/ui/UISystem.h"

namespace {

using namespace eng;

// The position is local to the parent. HUD and Window both sit at 0, 0, so what they hold is laid
// out as if directly under the root.
GameObject* Child(GameObject* parent, const std::string& name, Vec2 at) {
  GameObject* g = CreateGameObject(name, &parent->transform());
  g->transform().SetLocalPosition({at.x, at.y, 0});
  return g;
}

// 20 rounded life bars, 10 radial timers and 30 labels.
void BuildHud(GameObject* root) {
  GameObject* hud = Child(root, "HUD", {0, 0});
  hud->AddComponent<UIPanel>();
  GameObject* window = Child(root, "Window", {0, 0});
  window->AddComponent<UIPanel>()->alpha = 0.8f;
  for (int i = 0; i < 20; ++i) {
    auto* s = Child(hud, "bar", {-500.0f + 50 * i, 300})->AddComponent<UISprite>();
    s->SetSize(120, 24);
    s->cornerRadius = 12;
    // Fill climbs in steps of 0.05, from 0 on the first bar to 0.95 on the last, so the bars
    // differ in how much there is to draw.
    s->fillAmount = 0.05f * static_cast<float>(i);
  }
  for (int i = 0; i < 10; ++i) {
    auto* s = Child(window, "timer", {-400.0f + 80 * i, 0})->AddComponent<UISprite>();
    s->shape = UISpriteShape::Ellipse;
    s->SetSize(64, 64);
    s->fillDirection = UIFillDirection::Radial360;
    s->fillAmount = 0.1f * static_cast<float>(i);
  }
  // Odd labels go under HUD and even ones under Window, 15 each, so text falls both under the
  // panel whose alpha is left alone and the one at 0.8.
  for (int i = 0; i < 30; ++i) {
    auto* l =
        Child(i % 2 ? hud : window, "label", {-600.0f + 40 * i, -200})->AddComponent<UILabel>();
    l->SetText("Poziom " + std::to_string(i * 37));
    l->effectStyle = UILabelEffect::Outline;
  }
}

void BM_UiDrawHud(benchmark::State& state) {
  Engine engine;
  GameObject* root = CreateGameObject("UI Root");
  root->AddComponent<UIRoot>();
  BuildHud(root);
  size_t commands = 0;
  // The HUD is made once and no engine frame runs here, so the loop times Build alone on an
  // unchanging scene.
  for (auto _ : state) {
    const DrawList& list = RenderQueue::Get().Build();
    commands = list.size();
    benchmark::DoNotOptimize(commands);
  }
  state.counters["commands"] = static_cast<double>(commands);
}
BENCHMARK(BM_UiDrawHud)->Unit(benchmark::kMicrosecond);

void BM_UiHitTest40Buttons(benchmark::State& state) {
  Engine engine;
  GameObject* root = CreateGameObject("UI Root");
  root->AddComponent<UIRoot>();
  for (int i = 0; i < 40; ++i) {
    // Buttons are 28 wide and 30 apart, leaving gaps of 2, and i % 5 staggers them over heights 0
    // to 240.
    GameObject* g = Child(root, "button", {-600.0f + 30 * i, static_cast<float>(i % 5) * 60});
    g->AddComponent<UISprite>()->SetSize(28, 50);
    g->AddComponent<UIButton>();
  }
  UISystem& ui = UISystem::Get();
  float x = 0;
  for (auto _ : state) {
    // x goes 7, 14 and so on to 1281, then back to 0: 184 different points along y 360 before the
    // lookups repeat.
    x = x > 1280 ? 0 : x + 7;
    benchmark::DoNotOptimize(ui.HitTest({x, 360}));
  }
}
BENCHMARK(BM_UiHitTest40Buttons)->Unit(benchmark::kMicrosecond);

}  // namespace
