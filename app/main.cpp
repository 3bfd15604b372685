// The game's entry point: reads the command line, picks the window or the headless
// loop, loads the main scene and runs frames.
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "app/AssetLocator.h"
#include "app/CommandLine.h"
#include "core/RunCounters.h"
#include "frontend/AutoPlay.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/FrameStats.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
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

bool ShotDue(const Options& o, int64_t frame, int64_t lastFrame) {
  if (o.screenshot.empty()) return false;
  return o.screenshotFrame ? frame == *o.screenshotFrame : frame == lastFrame;
}

int RunHeadless(eng::Engine& engine, const Options& o) {
  const int64_t frames = o.FrameLimit(600);
  eng::FrameStats timing;
  for (int64_t f = 0; f < frames; ++f) {
    auto t0 = std::chrono::steady_clock::now();
    engine.Frame(1.0 / 60.0);
    timing.Add(MillisecondsSince(t0));
    if (ShotDue(o, f + 1, frames)) TakeScreenshot(o);
    if (eng::Application::quitRequested()) break;
  }
  if (o.screenshotFrame && *o.screenshotFrame > frames) {
    std::cerr << "burrowdragon: no screenshot, the run ended after " << frames << " frames\n";
  }
  eng::RunSummary::Set(RunCounters::Frames, engine.time().frameCount);
  eng::RunSummary::Set(RunCounters::GameSeconds, engine.time().time);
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
  // Bounded runs count frames of 1/60 s as the headless loop does, so that slow motion
  // and pause do not stretch them.
  const int64_t frames = o.FrameLimit(-1);
  eng::FramePacer pacer(eng::Time::targetFrameRate());
  // A frame's own work is timed without the pacer's wait for it to be due.
  eng::FrameStats timing;
  const auto started = std::chrono::steady_clock::now();
  for (int64_t f = 1; frames < 0 || f <= frames; ++f) {
    if (!eng::SdlEvents::Pump(window)) break;
    pacer.SetRate(eng::Time::targetFrameRate());
    // With a window the screenshot is what the window shows, bars and all.
    if (ShotDue(o, f, frames)) window.SaveNextFrame(o.screenshot);
    const double delta = pacer.Wait();
    const auto t0 = std::chrono::steady_clock::now();
    engine.Frame(delta);
    timing.Add(MillisecondsSince(t0));
    if (eng::Application::quitRequested()) break;
  }
  // An unbounded run takes its screenshot of the frame the window closed on.
  if (!o.screenshot.empty() && frames < 0 && !o.screenshotFrame) {
    window.SaveNextFrame(o.screenshot);
    window.Present();
  }
  eng::SdlEvents::SetSink({});
  eng::AudioSystem::Get().SetDeviceDriven(false);
  std::cout << timing.Line(MillisecondsSince(started) / 1000.0) << "\n";
  return 0;
}

// False when not even the main scene loads: the game has nothing to show.
bool LoadFirstScene(eng::Engine& engine, const Options& o) {
  if (!o.scene.empty()) {
    if (engine.scenes().LoadScene(o.scene)) return true;
    eng::Log::Error("scene '", o.scene, "' could not be loaded; starting the main scene");
  }
  return engine.scenes().LoadScene(0) != nullptr;
}

int ListScenes(const std::filesystem::path& assets) {
  std::vector<std::string> names;
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator(assets / "scenes", ec)) {
    if (e.path().extension() == ".json") names.push_back(e.path().stem().string());
  }
  std::sort(names.begin(), names.end());
  for (const auto& n : names) std::cout << n << "\n";
  return 0;
}

// Every line reaches the log file; the console shows warnings and errors unless told.
void StartLog(const Options& o) {
  eng::Log::SetConsoleLevel(o.verbose ? eng::LogLevel::Debug : eng::LogLevel::Warning);
  const std::filesystem::path file = eng::DataFolder::path() / "log.txt";
  if (!eng::Log::SetFile(file)) {
    eng::Log::Warning("the log file ", file.string(), " cannot be opened (", std::strerror(errno),
                      "); only warnings and errors are kept, on the console");
  }
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  const CommandLine::Result parsed =
      CommandLine::Parse(std::vector<std::string>(argv + 1, argv + argc), o);
  if (parsed.outcome == CommandLine::Outcome::Help) std::cout << CommandLine::Usage();
  if (parsed.outcome != CommandLine::Outcome::Run) {
    if (!parsed.message.empty()) std::cerr << parsed.message << "\n";
    return parsed.exitCode();
  }
  if (!parsed.message.empty()) std::cerr << parsed.message << "\n";

  const AssetLocator::Found assets =
      AssetLocator::Find(o.assetsDir, AssetLocator::Executable(argv[0]), GAME_ASSETS_DIR);
  if (assets.dir.empty()) {
    std::cerr << assets.Complaint() << "\n";
    return 1;
  }
  if (o.listScenes) return ListScenes(assets.dir);

  eng::DataFolder::Init(o.dataDir);
  StartLog(o);
  eng::Log::Info("game data from ", assets.dir.string());
  RunCounters::Register();
  eng::Random::Seed(o.seed.value_or(static_cast<unsigned long long>(
      std::chrono::system_clock::now().time_since_epoch().count())));

  std::unique_ptr<eng::Engine> engine;
  std::unique_ptr<eng::SdlWindow> window;
  if (!o.headless) {
    engine = std::make_unique<eng::Engine>(eng::EngineConfig{assets.dir, false});
    eng::WindowOptions wo;
    wo.fullscreen = o.fullscreen;
    window = eng::SdlWindow::Open(wo);
    if (!window) {
      std::cerr << "burrowdragon: no display; running headless\n";
      o.headless = true;
      engine.reset();
    }
  }
  if (o.headless) engine = std::make_unique<eng::Engine>(eng::EngineConfig{assets.dir, true});
  if (o.physicsDebug) eng::PhysicsDebugDraw::SetEnabled(true);
  // Sounds are made on background threads from the start and kept on disk for later
  // launches, so that frames do not wait for them.
  eng::SoundLibrary& sounds = eng::AudioSystem::Get().sounds();
  sounds.SetCache(eng::SoundCache(eng::SoundCache::FolderFor(o.dataDir)));
  sounds.PrepareAll();
  // Headless frames take a sound on a fixed frame after it is asked for, so a sound still
  // being made would hold that frame; the sounds are made before the first one instead.
  if (o.headless) sounds.WaitUntilPrepared();
  if (!LoadFirstScene(*engine, o)) {
    std::cerr << "burrowdragon: the main scene of " << assets.dir.string()
              << " does not load (see the lines above); nothing to play\n";
    window.reset();
    return 1;
  }
  std::unique_ptr<AutoPlay> player;
  if (o.autoplay) player = std::make_unique<AutoPlay>(*engine, eng::Random::seed());
  int rc = o.headless ? RunHeadless(*engine, o) : RunWindow(*engine, *window, o);
  // The window's render hook and the player go before the engine does.
  player.reset();
  window.reset();
  return rc;
}
