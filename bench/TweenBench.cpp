// Tween runner cost per frame: many objects easing their position while a float
// property and a colour ride along, as a busy menu with fly-ins and fades would.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Tween.h"
#include "platform/tween/Tweens.h"

namespace {

using namespace eng;

void BM_TweenFrame(benchmark::State& state) {
  Engine engine;
  const int count = static_cast<int>(state.range(0));
  std::vector<GameObject*> objects;
  std::vector<float> values(count);
  for (int i = 0; i < count; ++i) {
    GameObject* g = CreateGameObject("t");
    objects.push_back(g);
    // Endless ping-pong so every measured frame does the full work.
    Tween::MoveLocal(g->transform(), {float(i % 17), 3, 0}, 1.5f)
        .SetEase(Ease::ElasticOut)
        .SetLoops(-1)
        .SetPingPong();
    Tween::FloatFromTo(g, 0, 1, 0.7f, [&values, i](float v) { values[i] = v; })
        .SetLoops(-1)
        .SetUnscaled();
  }
  for (auto _ : state) engine.Frame(1.0 / 60.0);
  state.counters["tweens"] = Tweens::Count();
  benchmark::DoNotOptimize(values.data());
}
BENCHMARK(BM_TweenFrame)->Arg(100)->Arg(5000)->Unit(benchmark::kMicrosecond);

// Making and finishing short tweens: pop-ups and punches started every frame.
void BM_TweenChurn(benchmark::State& state) {
  Engine engine;
  GameObject* g = CreateGameObject("t");
  for (auto _ : state) {
    for (int i = 0; i < 100; ++i) {
      Tween::ScaleLocal(g->transform(), 1.2f, 0.05f).SetEase(Ease::Punch);
    }
    engine.Frame(1.0 / 60.0);
  }
}
BENCHMARK(BM_TweenChurn)->Unit(benchmark::kMicrosecond);

}  // namespace
