// The mixer's cost: twenty sources with the game's slow-motion and random pitches, one second of
// audio per iteration. "rt_percent" is the share of one core's real time it takes to keep up.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <numbers>
#include <vector>

#include "platform/audio/Mixer.h"
#include "platform/audio/MixerSource.h"
#include "platform/audio/SoundLibrary.h"

namespace {

eng::AudioClipPtr BenchClip(int frames, int channels) {
  std::vector<float> s(static_cast<size_t>(frames) * channels);
  for (size_t i = 0; i < s.size(); ++i) {
    s[i] = 0.2f * static_cast<float>(std::sin(2.0 * std::numbers::pi * 330.0 * i / 44100.0));
  }
  return eng::AudioClip::Create("bench", channels, 44100, std::move(s));
}

void BM_Mix20PitchedSources(benchmark::State& state) {
  const int blockFrames = static_cast<int>(state.range(0));
  auto mixer = eng::Mixer::Create();
  const auto mono = BenchClip(44100, 1);
  const auto stereo = BenchClip(44100, 2);
  std::vector<eng::MixerSource> sources;
  for (int i = 0; i < 20; ++i) {
    sources.emplace_back(mixer);
    eng::MixerSource& s = sources.back();
    s.SetClip(i % 4 == 0 ? stereo : mono);
    s.SetLoop(true);
    s.SetPitch(0.5f + 1.5f * i / 19.0f);  // 0.5 .. 2
    s.SetVolume(0.5f);
    s.SetGroup(i % 3 == 0 ? eng::AudioGroup::Music : eng::AudioGroup::Fx);
    s.Play();
  }
  std::vector<float> out(2 * blockFrames);
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    for (int done = 0; done < eng::Mixer::kSampleRate; done += blockFrames) {
      mixer->Render(out.data(), blockFrames);
    }
    benchmark::DoNotOptimize(out.data());
  }
  // Percent of real time spent per second of audio (the Time column is the same figure in ms
  // per 1000 ms).
  const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
  state.counters["rt_percent"] = 100.0 * spent.count() / static_cast<double>(state.iterations());
}
BENCHMARK(BM_Mix20PitchedSources)->Arg(512)->Arg(1024)->Unit(benchmark::kMillisecond);

void BM_SynthesiseStarterSounds(benchmark::State& state) {
  for (auto _ : state) {
    eng::SoundLibrary library(GAME_ASSETS_DIR "/sounds");
    for (const char* name : {"Coin", "Explosion", "DigLoop", "Hit", "Jump", "Click",
                             "Muzyka/Halloween_Night", "Muzyka/Halloween Twist", "Muzyka/Battle"}) {
      benchmark::DoNotOptimize(library.Load(name));
    }
  }
}
BENCHMARK(BM_SynthesiseStarterSounds)->Unit(benchmark::kMillisecond);

}  // namespace
