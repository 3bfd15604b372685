// Profile save and load: a record shaped like the player's profile (61 fields: 20 Int32,
// 20 Boolean, one string, 20 lists of 50), encoded, decoded and saved to disk.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/io/AtomicFile.h"
#include "platform/io/NrbfReader.h"
#include "platform/io/NrbfWriter.h"

namespace {

using namespace eng;

// Four benchmarks share one record builder and so one payload: one times the encoder alone, one
// the decoder alone, and two add the file system. The record, the encoded bytes and the
// directories are made before the timing loops, so only the loop bodies count. The disk pair works
// in temp directories named after the process id, which keeps concurrent runs apart.
const char* const kLibrary =
    "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

// Every value comes from the loop indices, so each call gives the same record and results stay
// comparable between runs.
NrbfClass ProfileShapedRecord() {
  NrbfClass c{"DataCr+PlayerData", {}};
  for (int i = 0; i < 20; ++i) c.members.push_back({"int" + std::to_string(i), int32_t{i * 1000}});
  for (int i = 0; i < 20; ++i) c.members.push_back({"flag" + std::to_string(i), i % 3 == 0});
  c.members.push_back({"playerName", NrbfString{"Smok"}});
  for (int i = 0; i < 20; ++i) {
    if (i % 2 == 0) {
      NrbfInt32List l{{}, 64, 50};
      for (int k = 0; k < 50; ++k) l.items.push_back(k * i);
      c.members.push_back({"ints" + std::to_string(i), NrbfOptInt32List{l}});
    } else {
      NrbfBoolList l{{}, 64, 50};
      // Only odd i gets here, so all ten Boolean lists are alike: false at k = 0, true at k = 1,
      // and so on.
      for (int k = 0; k < 50; ++k) l.items.push_back((k + i) % 2 == 0);
      c.members.push_back({"bools" + std::to_string(i), NrbfOptBoolList{l}});
    }
  }
  return c;
}

void BM_NrbfWriteProfile(benchmark::State& state) {
  const NrbfClass rec = ProfileShapedRecord();
  size_t bytes = 0;
  for (auto _ : state) {
    auto out = WriteNrbf(rec, kLibrary);
    bytes = out.size();
    benchmark::DoNotOptimize(out.data());
  }
  // Each pass encodes the same record, so the last size times the iteration count is the total.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
  state.counters["file_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_NrbfWriteProfile);

void BM_NrbfReadProfile(benchmark::State& state) {
  const auto file = WriteNrbf(ProfileShapedRecord(), kLibrary);
  for (auto _ : state) {
    NrbfResult r = ReadNrbf(file);
    if (!r.ok()) state.SkipWithError(r.error.c_str());
    benchmark::DoNotOptimize(r.document->root.members.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * file.size()));
}
BENCHMARK(BM_NrbfReadProfile);

// Encode plus the flushed, atomic save with backup; dominated by the disk's flush.
void BM_ProfileSaveToDisk(benchmark::State& state) {
  const NrbfClass rec = ProfileShapedRecord();
  const auto dir =
      std::filesystem::temp_directory_path() / ("nrbf-bench-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  // The name stays the same for every pass, so after the first save each one replaces an existing
  // file.
  const auto path = dir / "Data_KV7.XML";
  std::string err;
  for (auto _ : state) {
    if (!WriteFileAtomically(path, WriteNrbf(rec, kLibrary), &err))
      state.SkipWithError(err.c_str());
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_ProfileSaveToDisk)->Unit(benchmark::kMicrosecond);

void BM_ProfileLoadFromDisk(benchmark::State& state) {
  // The prefix differs from the save benchmark's, since both run under one process id.
  const auto dir =
      std::filesystem::temp_directory_path() / ("nrbf-bench-load-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const auto path = dir / "Data_KV7.XML";
  std::string err;
  WriteFileAtomically(path, WriteNrbf(ProfileShapedRecord(), kLibrary), &err);
  for (auto _ : state) {
    auto bytes = ReadFileBytes(path, 1 << 20, &err);
    if (!bytes) state.SkipWithError(err.c_str());
    NrbfResult r = ReadNrbf(*bytes);
    benchmark::DoNotOptimize(r.document->root.members.data());
  }
  // Cleanup comes after the loop and stays out of the timing.
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_ProfileLoadFromDisk)->Unit(benchmark::kMicrosecond);

}  // namespace
