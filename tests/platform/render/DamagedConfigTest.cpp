// Damaged config tables (camera shakes, sorting layers): the bad entry is left out with
// a line naming the file and the field, the rest of the table holds.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraShakePresets.h"
#include "platform/render/FollowCamera2D.h"
#include "platform/render/SortingLayers.h"
#include "tests/support/LogCapture.h"

using namespace eng;

namespace {

// Gives each test a config folder of its own and deletes it afterwards. The process id and the
// test name in the path keep tests that run at the same time out of each other's files. The path
// is set by its member initialiser, so it is ready when the constructor's body uses it.
class DamagedConfig : public ::testing::Test {
 protected:
  DamagedConfig() {
    // Clears what a run that ended early may have left under the same name.
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_ / "config");
  }
  ~DamagedConfig() override { std::filesystem::remove_all(dir_); }
  void Write(const std::string& name, const std::string& text) {
    // The stream is a temporary, so the file is flushed and closed when this statement ends and is
    // complete before an engine reads it.
    std::ofstream(dir_ / "config" / name) << text;
  }

  std::filesystem::path dir_ = std::filesystem::temp_directory_path() /
                               ("damaged-config-" + std::to_string(::getpid()) + "-" +
                                ::testing::UnitTest::GetInstance()->current_test_info()->name());
  test_support::LogCapture log;
};

TEST_F(DamagedConfig, ABadShakePresetIsLeftOutAndTheOthersShake) {
  struct Case {
    const char* preset;
    const char* logged;
  };
  // Each entry is damaged in one place. Some values are valid JSON but do not fit the field: 1e300
  // is within the range of a double but not of a float, and 1e12 is too large for a 32-bit index.
  // The index "1" is text and is not converted.
  const Case cases[] = {
      {R"({"index": 1, "names": ["Bad"], "duration": "long"})", "\"duration\""},
      {R"({"index": 1, "names": ["Bad"], "frequency": [20]})", "\"frequency\""},
      {R"({"index": 1, "names": ["Bad"], "frequency": -3})", "\"frequency\""},
      {R"({"index": 1, "names": ["Bad"], "strength": 1e300})", "\"strength\""},
      {R"({"index": 1, "names": ["Bad"], "strength": ["a", "b"]})", "\"strength\""},
      {R"({"index": 1, "names": ["Bad", 7]})", "\"names\""},
      {R"({"index": 1e12, "names": ["Bad"]})", "\"index\""},
      {R"({"index": "1", "names": ["Bad"]})", "\"index\""},
      {R"(17)", "expected an object"},
  };
  for (const Case& c : cases) {
    // The capture outlives the loop, so it is emptied here; otherwise the count of one line below
    // would include earlier cases.
    log.lines.clear();
    // The good preset stands before the damaged one in the same list, so finding it shows that one
    // bad entry does not discard the table.
    Write("camera_shakes.json", std::string(R"({"presets": [)") +
                                    R"({"index": 0, "names": ["Good"], "duration": 0.5}, )" +
                                    c.preset + "]}");
    Engine engine(EngineConfig{dir_, true});
    CameraShakePresets shakes(engine);
    ASSERT_NE(shakes.Find("Good"), nullptr) << c.preset;
    EXPECT_FLOAT_EQ(shakes.Find("Good")->duration, 0.5f);
    EXPECT_EQ(shakes.Find("Bad"), nullptr) << c.preset;
    // Looked up by index as well as by name, since an entry only half left out could still be
    // reached one way.
    EXPECT_EQ(shakes.Find(1), nullptr) << c.preset;
    // One damaged entry gives one line, and this also shows that building the engine logs nothing
    // of its own here.
    ASSERT_EQ(log.lines.size(), 1u) << c.preset;
    EXPECT_NE(log.lines[0].find(c.logged), std::string::npos) << log.lines[0];
    EXPECT_NE(log.lines[0].find("camera_shakes.json"), std::string::npos) << log.lines[0];
  }
}

TEST_F(DamagedConfig, AnUnreadableTableLeavesBuiltInBehaviour) {
  // 1e400 is beyond the range of a double, so the text cannot be parsed at all. Unlike a bad
  // field, this loses the whole table, and even index 0 is not found.
  Write("camera_shakes.json", R"({"presets": [{"index": 0, "duration": 1e400}]})");
  Write("sorting_layers.json", R"({"layers": ["Sky", 1e400]})");
  Engine engine(EngineConfig{dir_, true});
  test_support::LogCapture warnings(LogLevel::Warning);
  CameraShakePresets shakes(engine);
  SortingLayers layers(engine);
  EXPECT_EQ(shakes.Find(0), nullptr);
  // With its file unreadable, the layer list has the built-in length and not a part of the damaged
  // list.
  EXPECT_EQ(layers.count(), static_cast<int>(SortingLayers::BuiltInOrder().size()));
  // One line for each of the two files.
  EXPECT_EQ(warnings.Count("number overflow"), 2) << testing::PrintToString(warnings.lines);
}

TEST_F(DamagedConfig, AShakeLeftOutOfTheTableIsReportedOnceNotOnEveryHit) {
  Write("camera_shakes.json",
        R"({"presets": [{"index": 0, "names": ["Boom"], "duration": "long"}]})");
  Engine engine(EngineConfig{dir_, true});
  test_support::LogCapture warnings(LogLevel::Warning);
  GameObject* g = CreateGameObject("camera");
  g->AddComponent<Camera>();
  auto* follow = g->AddComponent<FollowCamera2D>();
  // The loop makes 200 failing calls, but only three lines are expected: one for the index, one
  // for the name, and one for the damaged entry when the table is loaded. Each call must still
  // return false, even when it logs nothing.
  for (int hit = 0; hit < 100; ++hit) {
    EXPECT_FALSE(follow->Shake(0));
    EXPECT_FALSE(follow->Shake("Boom"));
  }
  EXPECT_EQ(warnings.lines.size(), 3u) << testing::PrintToString(warnings.lines);
  EXPECT_EQ(warnings.Count("no preset with index 0"), 1);
  EXPECT_EQ(warnings.Count("no preset named 'Boom'"), 1);
}

}  // namespace
