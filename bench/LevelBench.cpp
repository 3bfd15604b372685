// Level costs: reading a segment scene (the preload before a run), placing a parked
// segment during play, and the frames of a streamed run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "director/DataCr.h"
#include "director/IntMenager.h"
#include "director/Lewel.h"
#include "director/LewelMenager.h"
#include "director/SpamPoint.h"
#include "director/SpamWorld.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/io/DataFolder.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Camera.h"
#include "platform/render/FollowCamera2D.h"
#include "player/Dragon.h"

namespace {

const std::vector<std::string>& Names() {
  static const std::vector<std::string> names = {"0_L_3", "0_T_7", "1_T_12", "2_L_9",
                                                 "3_T_4", "0_X_0", "1_L_33", "2_T_20"};
  return names;
}

// The streamer alone, so that segments file themselves as the preload makes them do.
eng::GameObject* Streamer() {
  eng::GameObject* g = eng::CreateGameObject("SpamWorld");
  g->AddComponent<SpamWorld>();
  return g;
}

// Reading and building one segment scene from its file (done before the run).
void BM_SegmentSceneLoad(benchmark::State& state) {
  eng::Log::SetQuiet(true);
  eng::Engine engine;
  Streamer();
  size_t i = 0;
  for (auto _ : state) {
    const std::string& name = Names()[i++ % Names().size()];
    SpamWorld::instance->WczytywanyLewelName = name;
    benchmark::DoNotOptimize(engine.scenes().LoadScene(name, true));
    state.PauseTiming();
    SpamWorld::instance->BiblLeweli.clear();
    engine.scenes().UnloadSceneAsync(name);
    engine.RunFrames(1);
    state.ResumeTiming();
  }
  state.SetLabel("one segment, parse and build");
}
BENCHMARK(BM_SegmentSceneLoad)->Unit(benchmark::kMillisecond);

// The same segments loaded asynchronously as with a window (a 2 ms slice): the time is the
// main thread's, frame ends included; "worst_frame_ms" is the costliest frame of a load,
// which the slice keeps near its 2 ms whatever the scene's size.
void BM_SegmentSceneLoadAsync(benchmark::State& state) {
  eng::Log::SetQuiet(true);
  eng::Engine engine(eng::EngineConfig{{}, false});
  Streamer();
  size_t i = 0;
  double worst = 0;
  int frames = 0, loads = 0;
  for (auto _ : state) {
    const std::string& name = Names()[i++ % Names().size()];
    SpamWorld::instance->WczytywanyLewelName = name;
    auto req = engine.scenes().LoadSceneAsync(name, true);
    while (!req->done) {
      const auto t0 = std::chrono::steady_clock::now();
      engine.Frame(1.0 / 60.0);
      const std::chrono::duration<double, std::milli> ms = std::chrono::steady_clock::now() - t0;
      worst = std::max(worst, ms.count());
      ++frames;
    }
    ++loads;
    state.PauseTiming();
    SpamWorld::instance->BiblLeweli.clear();
    engine.scenes().UnloadSceneAsync(name);
    engine.RunFrames(1);
    state.ResumeTiming();
  }
  state.counters["worst_frame_ms"] = worst;
  state.counters["frames_per_load"] = loads ? static_cast<double>(frames) / loads : 0.0;
  state.SetLabel("one segment, read on the reader thread, built in slices");
}
BENCHMARK(BM_SegmentSceneLoadAsync)->Unit(benchmark::kMillisecond);

// Placing a parked segment: take it from the library, move it to the world end, show
// its content (ground bodies made) and start its spawn points (buildings from the pool).
void BM_PlaceSegmentFromLibrary(benchmark::State& state) {
  eng::Log::SetQuiet(true);
  eng::Engine engine;
  Streamer();
  SpamWorld& sw = *SpamWorld::instance;
  for (const std::string& n : Names()) {
    sw.WczytywanyLewelName = n;
    engine.scenes().LoadScene(n, true);
  }
  size_t i = 0;
  for (auto _ : state) {
    const std::string& name = Names()[i++ % Names().size()];
    Lewel* l = sw.BiblLeweli[name];
    l->StartSequence(l->StartF());
    state.PauseTiming();
    engine.RunFrames(1);
    for (auto& p : l->SpamPLista) {
      if (p) p->Usun();
    }
    l->Kontener->SetActive(false);
    sw.ListaLewSkr.clear();
    sw.ListaPozXStart.clear();
    state.ResumeTiming();
  }
  state.SetLabel("StartF of a library segment");
}
BENCHMARK(BM_PlaceSegmentFromLibrary)->Unit(benchmark::kMicrosecond);

// A dragon stand-in running through a streamed world of forty segments: the mean and
// the worst frame (the worst holds a placement, a removal and the first spawn of
// buildings).
void BM_StreamedRunFrames(benchmark::State& state) {
  eng::Log::SetQuiet(true);
  auto dir = std::filesystem::temp_directory_path() / "burrowdragon-bench-levels";
  std::filesystem::remove_all(dir);
  eng::DataFolder::Init(dir);
  for (auto _ : state) {
    eng::Engine engine;
    engine.scenes().LoadScene("Main");
    DataCr::instance->InstDataKlas->Intro = true;
    for (int f = 0; f < 600 && !IntMenager::instance->Is(IntMenager::State::MenuGlowne); ++f) {
      engine.RunFrames(1);
    }
    engine.RunFrames(90);
    IntMenager::instance->BtnPlayGame(nullptr);
    engine.RunFrames(2);
    auto& pd = *DataCr::instance->InstDataKlas;
    pd.ZebraneMozgi = 1000;
    pd.LevelZdobyty = 3;
    LewelMenager& lm = *LewelMenager::instance;
    SpamWorld& sw = *SpamWorld::instance;
    lm.Reset();
    lm.UstalPrzeciwnikowFFF();
    lm.UstaleniaNaPlayGry();
    while (lm.WczytujeLewele) engine.RunFrames(1);

    eng::Camera* cam = eng::Camera::main();
    if (auto* f = cam->gameObject().GetComponent<eng::FollowCamera2D>()) f->SetEnabled(false);
    eng::GameObject* smok = eng::CreateGameObject("Smok");
    smok->AddComponent<Dragon>();
    smok->transform().SetPosition({sw.PozOfEnd.x - 40, 5, 0});
    sw.StartPozX = smok->transform().position().x;
    double worst = 0, total = 0;
    int frames = 0;
    float nextRemoval = eng::Time::time() + 3;
    while (sw.PostawioneSegmenty < 40 && frames < 60 * 200) {
      eng::Vec3 p = smok->transform().position();
      p.x += 60.0f / 60.0f;
      auto hit = eng::Physics2D::Raycast({p.x, p.y + 40}, {0, -1}, 200, 1u << 13);
      if (hit) p.y = hit.point.y + 0.5f;
      smok->transform().SetPosition(p);
      cam->transform().SetPosition({p.x + 8, p.y + 3, -10});
      if (eng::Time::time() >= nextRemoval) {
        nextRemoval += 3;
        sw.StartSequence(sw.KasujLewel());
      }
      auto t0 = std::chrono::steady_clock::now();
      engine.Frame(1.0 / 60.0);
      double ms =
          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
      worst = std::max(worst, ms);
      total += ms;
      ++frames;
    }
    state.counters["segments"] = sw.PostawioneSegmenty;
    state.counters["removed"] = sw.UsunieteSegmenty;
    state.counters["mean_ms"] = total / std::max(frames, 1);
    state.counters["worst_ms"] = worst;
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_StreamedRunFrames)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
