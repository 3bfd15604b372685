// Engine core costs: many timed sequences, pooled spawns, scene loads.
#include <benchmark/benchmark.h>
#include "platform/core/JsonText.h"

#include <filesystem>
#include <fstream>

#include "platform/core/Engine.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/PoolManager.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SpawnPool.h"
#include "platform/core/TypeRegistry.h"

namespace {

using namespace eng;

// Measures three engine costs with one tiny component that serves both as a sequence host and as
// content for files. The first benchmark starts Poll many times directly; the other two write a
// prefab and a scene naming Poller through BenchAssets, then point a new engine at that folder.
// Setup stays outside the timed loops.
class Poller : public Component {
 public:
  int ticks = 0;
  float speed = 1;
  void Fields(FieldVisitor& v) override { v("speed", speed); }
  // Never finishes by itself: each pass counts once and then suspends, which is what keeps the
  // endless loop from blocking the frame. The 0.01 s wait is shorter than a 1/60 s step, about
  // 0.0167 s.
  Sequence Poll() {
    for (;;) {
      ++ticks;
      co_await WaitForSeconds(0.01);
    }
  }
};
// Needed for the "type": "Poller" entries in the JSON below to find this class.
REGISTER_COMPONENT(Poller);

// One frame with 10,000 sequences that each wait 0.01 s (so resume every frame).
void BM_Frame10kPollingSequences(benchmark::State& state) {
  Engine engine;
  std::vector<Poller*> pollers;
  for (int i = 0; i < 100; ++i) {
    GameObject* g = CreateGameObject("host");
    auto* p = g->AddComponent<Poller>();
    for (int k = 0; k < 100; ++k) p->StartSequence(p->Poll());
  }
  for (auto _ : state) engine.Frame(1.0 / 60.0);
  state.SetLabel("10000 sequences");
}
BENCHMARK(BM_Frame10kPollingSequences)->Unit(benchmark::kMillisecond);

std::filesystem::path BenchAssets() {
  auto dir = std::filesystem::temp_directory_path() / "burrowdragon-bench-assets";
  std::filesystem::create_directories(dir / "scenes");
  std::filesystem::create_directories(dir / "resources" / "B");
  Json bullet = {{"object", {{"name", "Bullet"}, {"components", {{{"type", "Poller"}}}}}}};
  // The temporary stream closes at the end of the statement, so the file is complete before an
  // engine reads it. Repeated calls overwrite the same files.
  std::ofstream(dir / "resources" / "B" / "Bullet.json") << bullet.dump();
  Json objects = Json::array();
  for (int i = 0; i < 500; ++i) {
    objects.push_back({{"name", "Obj" + std::to_string(i)},
                       {"position", {i * 1.5, 0, 0}},
                       {"layer", 14},
                       {"components", {{{"type", "Poller"}, {"speed", i}}}},
                       {"children", {{{"name", "Part"}, {"position", {0, 1, 0}}}}}});
  }
  std::ofstream(dir / "scenes" / "Bench500.json") << Json{{"objects", objects}}.dump();
  return dir;
}

// 1,000 spawns and 1,000 despawns of pooled objects, then one frame.
void BM_Frame1kSpawnsAndDespawns(benchmark::State& state) {
  EngineConfig c;
  // Set before the engine is constructed from this config, and the call writes the files first.
  c.assetsDir = BenchAssets();
  Engine engine(c);
  SpawnPool* pool = Pools().Create("P");
  auto prefab = engine.resources().LoadPrefab("B/Bullet");
  pool->AddPrefab(prefab, 1000);
  std::vector<GameObject*> live;
  // Room for the whole batch up front, and clear() keeps it, so the timed loop does not pay for
  // the vector growing.
  live.reserve(1000);
  for (auto _ : state) {
    for (int i = 0; i < 1000; ++i) live.push_back(pool->Spawn(prefab, {float(i), 0, 0}, Quat{}));
    // Returned only after all 1,000 are out, so the pool must supply that many at once instead of
    // recycling one object.
    for (GameObject* g : live) pool->Despawn(g);
    live.clear();
    engine.Frame(1.0 / 60.0);
  }
}
BENCHMARK(BM_Frame1kSpawnsAndDespawns)->Unit(benchmark::kMillisecond);

// Reading, building and switching on a scene of 500 objects (1,000 with their parts).
void BM_Load500ObjectScene(benchmark::State& state) {
  EngineConfig c;
  c.assetsDir = BenchAssets();
  Engine engine(c);
  for (auto _ : state) {
    Scene* s = engine.scenes().LoadScene("Bench500", true);
    benchmark::DoNotOptimize(s);
    state.PauseTiming();
    // The unload and the frame after it are untimed, and keep scenes from piling up between loads.
    auto req = engine.scenes().UnloadSceneAsync("Bench500");
    engine.Frame(1.0 / 60.0);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_Load500ObjectScene)->Unit(benchmark::kMillisecond);

}  // namespace
