// The game's entry point: reads the command line, picks the window or the headless
// loop, loads the main scene and runs frames.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include "frontend/AutoPlay.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/FrameStats.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/RunSummary.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/input/InputSystem.h"
#include "platform/io/DataFolder.h"
#include "platform/render/DrawList.h"
#include "platform/render/PhysicsDebugDraw.h"
#include "platform/sdl/FramePacer.h"
#include "platform/sdl/SdlAudioDevice.h"
#include "platform/sdl/SdlEvents.h"
#include "platform/sdl/SdlOffscreen.h"
#include "platform/sdl/SdlWindow.h"

namespace {

struct Options {
  bool headless = false;
  bool fullscreen = false;
  bool physicsDebug = false;
  bool autoplay = false;
  std::optional<long> frames;
  std::optional<double> seconds;
  std::optional<unsigned long long> seed;
  std::string dataDir;
  std::string scene;
  std::string screenshot;
  std::optional<long> screenshotFrame;
};

const char* kUsage =
    "usage: burrowdragon [options]\n"
    "  --help           show this text\n"
    "  --headless       run without a window or sound device\n"
    "  --autoplay       play by itself: menus, runs, deaths and the store (seeded)\n"
    "  --frames N       stop after N frames\n"
    "  --seconds S      stop after S simulated seconds\n"
    "  --seed N         fix every random draw, so that a run can be replayed\n"
    "  --data-dir DIR   keep the profile and the log in DIR\n"
    "  --scene NAME     start in assets/scenes/NAME.json instead of the main scene\n"
    "  --fullscreen     open the window full screen (F11 switches)\n"
    "  --physics-debug  draw the colliders over the game\n"
    "  --screenshot FILE          write a PNG of a frame (the last one unless told)\n"
    "  --screenshot-frame N       the frame to take it of (1 is the first)\n";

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
    } else if (a == "--autoplay") {
      o.autoplay = true;
    } else if (a == "--frames") {
      if (!value(v) || v < 0) return 2;
      o.frames = static_cast<long>(v);
    } else if (a == "--seconds") {
      if (!value(v) || v < 0) return 2;
      o.seconds = v;
    } else if (a == "--seed") {
      if (!value(v) || v < 0) return 2;
      o.seed = static_cast<unsigned long long>(v);
    } else if (a == "--data-dir" || a == "--scene" || a == "--screenshot") {
      if (i + 1 >= argc) {
        std::cerr << "burrowdragon: " << a << " needs a value\n" << kUsage;
        return 2;
      }
      std::string& out = a == "--data-dir" ? o.dataDir : a == "--scene" ? o.scene : o.screenshot;
      out = argv[++i];
    } else if (a == "--screenshot-frame") {
      if (!value(v) || v < 1) return 2;
      o.screenshotFrame = static_cast<long>(v);
    } else if (a == "--fullscreen") {
      o.fullscreen = true;
    } else if (a == "--physics-debug") {
      o.physicsDebug = true;
    } else {
      std::cerr << "burrowdragon: unknown option " << a << "\n" << kUsage;
      return 2;
    }
  }
  return 0;
}

// Headless, the screenshot is drawn from the frame's draw list with the software
// renderer into a picture of the logical screen's size.
void TakeScreenshot(const Options& o) {
  // Built afresh so that the picture does not depend on the render phase having run.
  if (!eng::SdlOffscreen::SaveScreenshot(eng::RenderQueue::Get().Build(), o.screenshot)) {
    std::cerr << "burrowdragon: screenshot " << o.screenshot << " not written (see the log)\n";
  }
}

double MillisecondsSince(std::chrono::steady_clock::time_point t0) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

bool ShotDue(const Options& o, long frame, long lastFrame) {
  if (o.screenshot.empty()) return false;
  return o.screenshotFrame ? frame == *o.screenshotFrame : frame == lastFrame;
}

int RunHeadless(eng::Engine& engine, const Options& o) {
  long frames = o.frames.value_or(-1);
  if (o.seconds) frames = static_cast<long>(*o.seconds * 60.0 + 0.5);
  if (frames < 0) frames = 600;
  eng::FrameStats timing;
  for (long f = 0; f < frames; ++f) {
    auto t0 = std::chrono::steady_clock::now();
    engine.Frame(1.0 / 60.0);
    timing.Add(MillisecondsSince(t0));
    if (ShotDue(o, f + 1, frames)) TakeScreenshot(o);
    if (eng::Application::quitRequested()) break;
  }
  if (o.screenshotFrame && *o.screenshotFrame > frames) {
    std::cerr << "burrowdragon: no screenshot, the run ended after " << frames << " frames\n";
  }
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.3f", engine.time().time);
  eng::RunSummary::Set("frames", std::to_string(engine.time().frameCount));
  eng::RunSummary::Set("seconds", buf);
  std::cout << eng::RunSummary::Line() << "\n";
  std::cout << timing.Line() << "\n";
  return 0;
}

// Frames on the real clock until the window closes or the bound is reached.
int RunWindow(eng::Engine& engine, eng::SdlWindow& window, const Options& o) {
  // Clicks and touches of the window reach the game's input layer.
  eng::SdlEvents::SetSink([](const eng::InputEvent& e) { eng::InputSystem::Get().Push(e); });
  // With a sound device the device's clock drives the mixer; without one the game's.
  eng::SdlAudioDevice audio(eng::AudioSystem::Get().mixer());
  if (audio.Open() == eng::SdlAudioDevice::Mode::Device)
    eng::AudioSystem::Get().SetDeviceDriven(true);
  long frames = o.frames.value_or(-1);
  double seconds = o.seconds.value_or(-1);
  eng::FramePacer pacer(eng::Time::targetFrameRate());
  // A frame's own work is timed without the pacer's wait for it to be due.
  eng::FrameStats timing;
  const auto started = std::chrono::steady_clock::now();
  for (long f = 1; frames < 0 || f <= frames; ++f) {
    if (!eng::SdlEvents::Pump(window)) break;
    pacer.SetRate(eng::Time::targetFrameRate());
    // With a window the screenshot is what the window shows, bars and all.
    if (ShotDue(o, f, frames)) window.SaveNextFrame(o.screenshot);
    const double delta = pacer.Wait();
    const auto t0 = std::chrono::steady_clock::now();
    engine.Frame(delta);
    timing.Add(MillisecondsSince(t0));
    if (eng::Application::quitRequested()) break;
    if (seconds >= 0 && engine.time().time >= seconds) {
      if (!o.screenshot.empty() && !o.screenshotFrame) {
        window.SaveNextFrame(o.screenshot);
        window.Present();
      }
      break;
    }
  }
  // An unbounded run takes its screenshot of the frame the window closed on.
  if (!o.screenshot.empty() && frames < 0 && seconds < 0 && !o.screenshotFrame) {
    window.SaveNextFrame(o.screenshot);
    window.Present();
  }
  eng::SdlEvents::SetSink({});
  eng::AudioSystem::Get().SetDeviceDriven(false);
  std::cout << timing.Line(MillisecondsSince(started) / 1000.0) << "\n";
  return 0;
}

void LoadFirstScene(eng::Engine& engine, const Options& o) {
  if (!o.scene.empty()) {
    if (engine.scenes().LoadScene(o.scene)) return;
    eng::Log::Error("scene '", o.scene, "' could not be loaded; starting the main scene");
  }
  engine.scenes().LoadScene(0);
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  if (int rc = Parse(argc, argv, o)) return rc < 0 ? 0 : rc;

  eng::DataFolder::Init(o.dataDir);
  eng::Log::SetFile(eng::DataFolder::path() / "log.txt");
  eng::Random::Seed(o.seed.value_or(static_cast<unsigned long long>(
      std::chrono::system_clock::now().time_since_epoch().count())));

  std::unique_ptr<eng::Engine> engine;
  std::unique_ptr<eng::SdlWindow> window;
  if (!o.headless) {
    engine = std::make_unique<eng::Engine>(eng::EngineConfig{{}, false});
    eng::WindowOptions wo;
    wo.fullscreen = o.fullscreen;
    window = eng::SdlWindow::Open(wo);
    if (!window) {
      std::cerr << "burrowdragon: no display; running headless\n";
      o.headless = true;
      engine.reset();
    }
  }
  if (o.headless) {
    eng::Log::SetQuiet(true);
    engine = std::make_unique<eng::Engine>(eng::EngineConfig{{}, true});
  }
  if (o.physicsDebug) eng::PhysicsDebugDraw::SetEnabled(true);
  // Sounds are made on background threads from the start and kept on disk for later
  // launches, so that frames do not wait for them.
  eng::SoundLibrary& sounds = eng::AudioSystem::Get().sounds();
  sounds.SetCache(eng::SoundCache(eng::SoundCache::FolderFor(o.dataDir)));
  sounds.PrepareAll();
  LoadFirstScene(*engine, o);
  std::unique_ptr<AutoPlay> player;
  if (o.autoplay) player = std::make_unique<AutoPlay>(*engine, eng::Random::seed());
  int rc = o.headless ? RunHeadless(*engine, o) : RunWindow(*engine, *window, o);
  // The window's render hook and the player go before the engine does.
  player.reset();
  window.reset();
  return rc;
}
