#pragma once
// The main scene in a data folder of its own, run on the manual clock.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "core/RunCounters.h"
#include "director/DataCr.h"
#include "director/IntMenager.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/io/AtomicFile.h"
#include "platform/io/DataFolder.h"

namespace flow_test {

namespace fs = std::filesystem;
using State = IntMenager::State;

inline fs::path FreshDataFolder(const std::string& tag) {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = std::string(info->test_suite_name()) + "-" + info->name();
  for (char& c : name) {
    if (c == '/') c = '_';
  }
  fs::path dir = fs::temp_directory_path() / ("burrowdragon-" + tag + "-" + name);
  fs::remove_all(dir);
  eng::DataFolder::Init(dir);
  return dir;
}

inline IntMenager& Flow() { return *IntMenager::instance; }

// Frames until `done` holds; false if it never did within `maxFrames`.
inline bool RunUntil(eng::Engine& engine, const std::function<bool()>& done, int maxFrames) {
  for (int i = 0; i < maxFrames; ++i) {
    if (done()) return true;
    engine.RunFrames(1);
  }
  return done();
}

inline DataCr::PlayerData OnDisk(const fs::path& dir) {
  DataCr::CzekajNaZapisy();  // saves are written in the background
  std::string error;
  auto bytes = eng::ReadFileBytes(dir / "Data_KV7.XML", 1 << 20, &error);
  EXPECT_TRUE(bytes) << error;
  if (!bytes) return {};
  auto pd = player_data_file::Decode(*bytes, error);
  EXPECT_TRUE(pd) << error;
  return pd.value_or(DataCr::PlayerData());
}

inline int CountRoots(const std::string& name) {
  auto& scenes = eng::Engine::Get().scenes();
  int n = 0;
  for (int i = 0; i < scenes.sceneCount(); ++i) {
    for (const auto& r : scenes.GetSceneAt(i)->roots()) {
      if (r->name() == name && !r->destroyRequested()) ++n;
    }
  }
  return n;
}

// The modes reached, as the headless summary lists them.
inline std::string Modes() {
  std::string modes;
  for (const std::string& m : eng::RunSummary::Get(RunCounters::Modes)) {
    modes += (modes.empty() ? "" : ",") + m;
  }
  return modes;
}

inline bool ModesEndWith(const std::string& tail) {
  std::string m = Modes();
  return m.size() >= tail.size() && m.compare(m.size() - tail.size(), tail.size(), tail) == 0;
}

// The main scene at its main menu, the story already seen.
class MenuFlow : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = FreshDataFolder("flow");
    RunCounters::Register();
    eng::Application::ClearQuit();
    engine.scenes().LoadScene("Main");
    DataCr::instance->InstDataKlas->Intro = true;
    ASSERT_TRUE(RunUntil(
        engine, [] { return Flow().Is(State::MenuGlowne) && !Flow().WczytujeCZekaj; }, 300));
    engine.RunFrames(90);  // the start-up's and the menu's sequences have finished
  }
  void TearDown() override {
    DataCr::CzekajNaZapisy();  // no save may land in the folder as it goes
    fs::remove_all(dir);
  }

  fs::path dir;
  eng::Engine engine;
};

}  // namespace flow_test
