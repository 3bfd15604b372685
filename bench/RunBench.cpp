// The frame cost of a headless run: the main scene with the dragon steered by the
// seeded autoplay, the level streaming ahead of it, the run hub, the run statistics and
// the rest of the game, as `--headless --autoplay` plays it. Each iteration is one frame
// of a run (frames outside a run are played but not timed); the counters give the median
// and the worst frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <vector>

#include "bench/FrameCosts.h"
#include "core/RunCounters.h"
#include "director/DataCr.h"
#include "director/IntMenager.h"
#include "frontend/AutoPlay.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/io/DataFolder.h"
#include "player/Dragon.h"

namespace {

bool WBiegu() {
  IntMenager* im = IntMenager::instance;
  Dragon* d = Dragon::instance;
  return im && im->Is(IntMenager::State::Gra) && d && d->gameObject().activeInHierarchy();
}

void BM_RunFrame(benchmark::State& state) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / "burrowdragon-bench-run";
  fs::remove_all(dir);
  eng::DataFolder::Init(dir);
  eng::Log::SetQuiet(true);
  RunCounters::Register();
  eng::Random::Seed(1);
  std::vector<double> ms;
  {
    eng::Engine engine;
    AutoPlay player(engine, 1);
    engine.scenes().LoadScene("Main");
    // Past the story and into the first run.
    for (int i = 0; i < 60 * 60 && !WBiegu(); ++i) engine.Frame(1.0 / 60);
    ms.reserve(static_cast<size_t>(state.max_iterations));
    for (auto _ : state) {
      // Frames between runs (results, store, menu) are played untimed.
      for (int i = 0; i < 60 * 60 && !WBiegu(); ++i) engine.Frame(1.0 / 60);
      auto t0 = std::chrono::steady_clock::now();
      engine.Frame(1.0 / 60);
      ms.push_back(bench::Ms(std::chrono::steady_clock::now() - t0));
    }
    state.counters["runs_ended"] = static_cast<double>(eng::RunSummary::Get(RunCounters::Runs));
  }
  if (!ms.empty()) {
    state.counters["median_ms"] = bench::Percentile(ms, 50);
    state.counters["p99_ms"] = bench::Percentile(ms, 99);
    state.counters["worst_ms"] = bench::Percentile(ms, 100);
  }
  fs::remove_all(dir);
}

// Two minutes of run frames.
BENCHMARK(BM_RunFrame)->Iterations(60 * 120)->Unit(benchmark::kMicrosecond);

}  // namespace
