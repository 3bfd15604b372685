// The frame cost of a results screen, headless: a run of 600 brains, 300 coins, one bulb
// and three records beaten, on a profile where that bulb and those brains make the time
// machine ready; the screen is played to the end of the travel. The counters give the
// creation frame (the template made under the interface) and the median and worst of
// every frame after it.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <vector>

#include "core/RunCounters.h"
#include "director/DataCr.h"
#include "director/IntMenager.h"
#include "director/Inventory.h"
#include "director/LewelMenager.h"
#include "director/PlayerManager.h"
#include "frontend/Wynik.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/SoundLibrary.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Transform.h"
#include "platform/io/DataFolder.h"

namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::time_point t0) {
  return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

void BM_ResultsScreen(benchmark::State& state) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / "burrowdragon-bench-results";
  fs::remove_all(dir);
  eng::DataFolder::Init(dir);
  eng::Log::SetQuiet(true);
  RunCounters::Register();
  eng::Random::Seed(1);
  std::vector<double> ms;
  double tworzenie = 0;
  {
    eng::Engine engine;
    // As a headless game does: the sounds are made before the first frame, not inside
    // the frames measured.
    eng::SoundLibrary& sounds = eng::AudioSystem::Get().sounds();
    sounds.PrepareAll();
    sounds.WaitUntilPrepared();
    engine.scenes().LoadScene("Main");
    DataCr::instance->InstDataKlas->Intro = true;
    IntMenager& flow = *IntMenager::instance;
    for (int i = 0; i < 600 && !flow.Is(IntMenager::State::MenuGlowne); ++i) {
      engine.Frame(1.0 / 60);
    }
    for (int i = 0; i < 120; ++i) engine.Frame(1.0 / 60);
    auto wynik = engine.resources().LoadPrefab("Interface/Wynik");
    for (auto _ : state) {
      DataCr::PlayerData& pd = *DataCr::instance->InstDataKlas;
      pd.KeyForMachine[0] = 5;
      pd.ZebraneMozgi = LewelMenager::instance->LiczbaMozgDoZebrr - 600;
      pd.P_JumpRecord = pd.CoinsRecord = pd.ScoreRecord = 0;
      pd.AskReview = pd.Tutorial1 = pd.Tutorial2 = true;
      PlayerManager& pm = *PlayerManager::instance;
      pm.WynikZapisany = false;
      pm.MozgiCollected = 600;
      pm.SetCoinCollected(300);
      pm.PerfectJumps = 4;
      pm.ZebraneKeyForMachine = 1;
      flow.MyStateT = static_cast<int>(IntMenager::State::KoniecGry);  // without its sequence

      auto t0 = Clock::now();
      flow.WynikZespanowany = eng::Instantiate(*wynik, flow.KonternerNaInt.get());
      flow.WynikZespanowany->transform().SetLocalPosition({0, -2000, 0});
      engine.Frame(1.0 / 60);
      tworzenie = Ms(t0);
      bool wcisniety = false;
      int koniec = 60 * 60;  // the frame to stop at: 3 s after Next is back
      for (int i = 0; i < koniec; ++i) {
        Wynik* w = Wynik::instance.get();
        if (!w) break;
        if (!wcisniety && w->BtnStartMachine->gameObject().activeInHierarchy()) {
          w->StartTimeTravel();
          wcisniety = true;
        }
        if (wcisniety && koniec == 60 * 60 && flow.BtnNext->activeSelf()) koniec = i + 3 * 60;
        t0 = Clock::now();
        engine.Frame(1.0 / 60);
        ms.push_back(Ms(t0));
      }
    }
    state.counters["travels"] = static_cast<double>(eng::RunSummary::Get(RunCounters::Travels));
  }
  std::sort(ms.begin(), ms.end());
  state.counters["creation_ms"] = tworzenie;
  if (!ms.empty()) {
    state.counters["frames"] = static_cast<double>(ms.size());
    state.counters["median_ms"] = ms[ms.size() / 2];
    state.counters["worst_ms"] = ms.back();
  }
  fs::remove_all(dir);
}

BENCHMARK(BM_ResultsScreen)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
