// The store's frames: opened from the results (its template made, every page's and
// tile's first frame, the refresh of every tile), every sub-page of every page shown,
// and one purchase of each kind with its refresh. The saves' disk flush is timed apart.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <vector>

#include "bench/FrameCosts.h"
#include "director/DataCr.h"
#include "director/Inventory.h"
#include "frontend/ItemStore.h"
#include "frontend/MiniStrona.h"
#include "frontend/Store.h"
#include "frontend/strona.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/io/DataFolder.h"

namespace {

using Clock = std::chrono::steady_clock;

using bench::Ms;

ItemStore* Tile(const char* name) {
  for (const auto& s : Store::instance->Strony) {
    for (const auto& m : s->MiniStronaList) {
      for (const auto& t : m->ItemsyDoAnim) {
        if (t && t->gameObject().name() == name) return t.get();
      }
    }
  }
  return nullptr;
}

void BM_StoreOpenPageAndBuy(benchmark::State& state) {
  const auto dir = std::filesystem::temp_directory_path() / "burrowdragon-bench-store";
  std::filesystem::remove_all(dir);
  eng::DataFolder::Init(dir);
  eng::Engine engine;
  DataCr* d = eng::CreateGameObject("DataCr")->AddComponent<DataCr>();
  eng::CreateGameObject("Inventory")->AddComponent<Inventory>();
  engine.RunFrames(2);
  auto szablon = engine.resources().LoadPrefab("Interface/Store");
  std::vector<double> frames;
  double flush = 0;
  auto frame = [&] {
    auto t0 = Clock::now();
    engine.Frame(1.0 / 60.0);
    frames.push_back(Ms(Clock::now() - t0));
  };
  for (auto _ : state) {
    d->Delete();
    DataCr::CzekajNaZapisy();
    Inventory::instance->SetTotalCoin(200000);
    auto t0 = Clock::now();
    eng::GameObject* sklep = eng::Instantiate(*szablon);
    engine.Frame(1.0 / 60.0);  // every page's and tile's first frame and the refresh
    frames.push_back(Ms(Clock::now() - t0));
    for (const auto& s : Store::instance->Strony) {
      s->Zmiana();
      frame();
      for (int k = 1; k < s->IleStron(); ++k) {
        s->Next();
        for (int f = 0; f < 40; ++f) frame();
      }
    }
    for (const char* item : {"Revive", "ExtraLife", "Dragon1", "World2"}) {
      auto b0 = Clock::now();
      if (ItemStore* t = Tile(item)) t->Buy();
      frames.push_back(Ms(Clock::now() - b0));
      frame();
    }
    auto f0 = Clock::now();
    DataCr::CzekajNaZapisy();
    flush += Ms(Clock::now() - f0);
    eng::Destroy(sklep);
    engine.Frame(1.0 / 60.0);
  }
  state.counters["median_frame_ms"] = bench::Percentile(frames, 50);
  state.counters["worst_frame_ms"] = bench::Percentile(frames, 100);
  state.counters["flush_ms"] = flush / static_cast<double>(state.iterations());
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_StoreOpenPageAndBuy)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
