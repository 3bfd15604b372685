// The player's profile through DataCr: a save (counter, encode, the atomic write with
// its backup) and a load (read, decode, repair), on a profile as a played game has it.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "director/DataCr.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/io/DataFolder.h"

namespace {

namespace fs = std::filesystem;

// A profile with progress in it, so that the lists are not all zero.
void Play(DataCr::PlayerData& pd) {
  pd.TotalCoin = 123456;
  pd.LevelZdobyty = 14;
  pd.WybranySwiat = 2;
  pd.Zamek = 3;
  pd.Intro = true;
  pd.DataCloud = std::string("cloud");
  for (size_t i = 0; i < pd.UpgradeItems.size(); i += 3) pd.UpgradeItems[i] = 4;
  for (size_t i = 0; i < pd.AchivBool.size(); i += 2) pd.AchivBool[i] = true;
  for (size_t i = 0; i < pd.KeyForMachine.size(); ++i) pd.KeyForMachine[i] = 6;
}

class ProfileFolder {
 public:
  ProfileFolder()
      : dir_(fs::temp_directory_path() /
             ("burrowdragon-bench-profile-" + std::to_string(getpid()))) {
    fs::remove_all(dir_);
    eng::DataFolder::Init(dir_);
    eng::Log::SetQuiet(true);
  }
  ~ProfileFolder() { fs::remove_all(dir_); }

 private:
  fs::path dir_;
};

// The main thread's share of a save: the counter, the encoding and the hand-over to the
// background writer (the disk's flush is not waited for).
void BM_ProfileSave(benchmark::State& state) {
  ProfileFolder folder;
  eng::Engine engine;
  auto* data = eng::CreateGameObject("DataCr")->AddComponent<DataCr>();
  Play(*data->InstDataKlas);
  for (auto _ : state) {
    data->SaveZmienne();
    state.PauseTiming();
    DataCr::CzekajNaZapisy();  // one save at a time, as in play: a few a minute
    state.ResumeTiming();
  }
  state.counters["file_bytes"] = static_cast<double>(fs::file_size(data->PlayerDataFile()));
}
BENCHMARK(BM_ProfileSave)->Unit(benchmark::kMicrosecond);

// A whole save until it is on the disk: what the writer thread spends.
void BM_ProfileSaveDurable(benchmark::State& state) {
  ProfileFolder folder;
  eng::Engine engine;
  auto* data = eng::CreateGameObject("DataCr")->AddComponent<DataCr>();
  Play(*data->InstDataKlas);
  for (auto _ : state) {
    data->SaveZmienne();
    DataCr::CzekajNaZapisy();
  }
}
BENCHMARK(BM_ProfileSaveDurable)->Unit(benchmark::kMicrosecond);

void BM_ProfileLoad(benchmark::State& state) {
  ProfileFolder folder;
  eng::Engine engine;
  auto* data = eng::CreateGameObject("DataCr")->AddComponent<DataCr>();
  Play(*data->InstDataKlas);
  data->SaveZmienne();
  for (auto _ : state) data->LoadZmienne();
  if (data->InstDataKlas->TotalCoin != 123456) state.SkipWithError("the profile did not load back");
}
BENCHMARK(BM_ProfileLoad)->Unit(benchmark::kMicrosecond);

}  // namespace
