// The game's entry point: reads the command line, picks the window or the headless
// loop, loads the main scene and runs frames.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/RunSummary.h"
#include "platform/core/SceneManager.h"
#include "platform/io/DataFolder.h"

namespace {

struct Options {
  bool headless = false;
  std::optional<long> frames;
  std::optional<double> seconds;
  std::optional<unsigned long long> seed;
  std::string dataDir;
};

const char* kUsage =
    "usage: burrowdragon [options]\n"
    "  --help           show this text\n"
    "  --headless       run without a window or sound device\n"
    "  --frames N       stop after N frames\n"
    "  --seconds S      stop after S simulated seconds\n"
    "  --seed N         fix every random draw, so that a run can be replayed\n"
    "  --data-dir DIR   keep the profile and the log in DIR\n";

bool ParseNumber(const char* text, double& out) {
  char* end = nullptr;
  out = std::strtod(text, &end);
  return end && *end == 0 && end != text;
}

// Returns 0 to go on, or the exit code.
int Parse(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    auto value = [&](double& out) {
      if (i + 1 >= argc || !ParseNumber(argv[i + 1], out)) {
        std::cerr << "burrowdragon: " << a << " needs a number\n" << kUsage;
        return false;
      }
      ++i;
      return true;
    };
    double v = 0;
    if (a == "--help" || a == "-h") {
      std::cout << kUsage;
      return -1;
    } else if (a == "--headless") {
      o.headless = true;
    } else if (a == "--frames") {
      if (!value(v) || v < 0) return 2;
      o.frames = static_cast<long>(v);
    } else if (a == "--seconds") {
      if (!value(v) || v < 0) return 2;
      o.seconds = v;
    } else if (a == "--seed") {
      if (!value(v) || v < 0) return 2;
      o.seed = static_cast<unsigned long long>(v);
    } else if (a == "--data-dir") {
      if (i + 1 >= argc) {
        std::cerr << "burrowdragon: --data-dir needs a folder\n" << kUsage;
        return 2;
      }
      o.dataDir = argv[++i];
    } else {
      std::cerr << "burrowdragon: unknown option " << a << "\n" << kUsage;
      return 2;
    }
  }
  return 0;
}

int RunHeadless(eng::Engine& engine, const Options& o) {
  long frames = o.frames.value_or(-1);
  if (o.seconds) frames = static_cast<long>(*o.seconds * 60.0 + 0.5);
  if (frames < 0) frames = 600;
  double total = 0, worst = 0;
  for (long f = 0; f < frames; ++f) {
    auto t0 = std::chrono::steady_clock::now();
    engine.Frame(1.0 / 60.0);
    double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    total += ms;
    worst = std::max(worst, ms);
  }
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.3f", engine.time().time);
  eng::RunSummary::Set("frames", std::to_string(engine.time().frameCount));
  eng::RunSummary::Set("seconds", buf);
  std::cout << eng::RunSummary::Line() << "\n";
  std::printf("timing: mean_ms=%.4f worst_ms=%.4f\n", frames ? total / frames : 0.0, worst);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  if (int rc = Parse(argc, argv, o)) return rc < 0 ? 0 : rc;

  eng::DataFolder::Init(o.dataDir);
  eng::Log::SetFile(eng::DataFolder::path() / "log.txt");
  eng::Random::Seed(o.seed.value_or(static_cast<unsigned long long>(
      std::chrono::system_clock::now().time_since_epoch().count())));

  if (!o.headless) {
    // The window backend is not part of this build yet.
    std::cerr << "burrowdragon: no window backend yet; running headless\n";
    o.headless = true;
  }
  eng::Log::SetQuiet(true);
  eng::Engine engine(eng::EngineConfig{{}, o.headless});
  engine.scenes().LoadScene(0);
  return RunHeadless(engine, o);
}
