#include "platform/audio/SoundLibrary.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

namespace eng {
namespace {

namespace fs = std::filesystem;

const std::string kSounds = std::string(GAME_ASSETS_DIR) + "/sounds";

double Peak(const AudioClip& clip) {
  float peak = 0.0f;
  for (float s : clip.Samples()) peak = std::max(peak, std::fabs(s));
  return peak;
}

struct StarterSound {
  const char* name;
  double minSeconds;
  double maxSeconds;
};

class StarterSoundTest : public ::testing::TestWithParam<StarterSound> {};

TEST_P(StarterSoundTest, LoadsAndSounds) {
  SoundLibrary library(kSounds);
  testing::internal::CaptureStderr();
  const auto clip = library.Load(GetParam().name);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->Name(), GetParam().name);
  EXPECT_GE(clip->Length(), GetParam().minSeconds);
  EXPECT_LE(clip->Length(), GetParam().maxSeconds);
  EXPECT_GT(Peak(*clip), 0.1);
  EXPECT_LE(Peak(*clip), 1.0);
}

INSTANTIATE_TEST_SUITE_P(
    Starters, StarterSoundTest,
    ::testing::Values(StarterSound{"Coin", 0.1, 0.6}, StarterSound{"Explosion", 0.4, 2.0},
                      StarterSound{"DigLoop", 0.2, 2.0}, StarterSound{"Hit", 0.05, 0.5},
                      StarterSound{"Jump", 0.1, 0.5}, StarterSound{"Click", 0.01, 0.2},
                      StarterSound{"Muzyka/Halloween_Night", 4.0, 30.0},
                      StarterSound{"Muzyka/Halloween Twist", 4.0, 30.0},
                      StarterSound{"Muzyka/Battle", 4.0, 30.0}),
    [](const auto& row) { return std::to_string(row.index); });

class SoundLibraryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root = fs::temp_directory_path() /
           ("sounds_" + std::to_string(::getpid()) + "_" +
            std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(root);
    fs::create_directories(root / "Sub");
  }
  void TearDown() override { fs::remove_all(root); }
  void Write(const std::string& name, const std::string& text) {
    std::ofstream(root / (name + ".json")) << text;
  }
  // Loads and returns what was logged.
  std::string LoadLogged(SoundLibrary& library, const std::string& name,
                         std::shared_ptr<AudioClip>* clip = nullptr) {
    testing::internal::CaptureStderr();
    auto loaded = library.Load(name);
    if (clip) *clip = loaded;
    return testing::internal::GetCapturedStderr();
  }
  fs::path root;
};

TEST_F(SoundLibraryTest, CachesAndSharesClips) {
  Write("Sub/Beep", R"({"kind":"tone","frequency":880,"duration":0.05})");
  SoundLibrary library(root.string() + "/");
  const auto a = library.Load("Sub/Beep");
  ASSERT_TRUE(a);
  EXPECT_EQ(library.Load("Sub/Beep"), a);
  EXPECT_EQ(library.CachedCount(), 1u);
  EXPECT_EQ(library.PathFor("Sub/Beep"), (root / "Sub/Beep.json").string());
}

struct BadFileCase {
  const char* name;
  const char* text;  // nullptr: no file at all
  const char* mentions;
};

class SoundLibraryBadTest : public SoundLibraryTest,
                            public ::testing::WithParamInterface<BadFileCase> {};

TEST_P(SoundLibraryBadTest, LogsOneLineAndGivesNothing) {
  if (GetParam().text) Write(GetParam().name, GetParam().text);
  SoundLibrary library(root.string());
  std::shared_ptr<AudioClip> clip;
  const std::string log = LoadLogged(library, GetParam().name, &clip);
  EXPECT_EQ(clip, nullptr);
  EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
  EXPECT_NE(log.find(GetParam().mentions), std::string::npos) << log;
  // Asking again neither logs again nor reads the file again.
  EXPECT_EQ(LoadLogged(library, GetParam().name), "");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SoundLibraryBadTest,
    ::testing::Values(BadFileCase{"Missing", nullptr, "Missing.json: no such sound file"},
                      BadFileCase{"Sub/Broken", "{ \"kind\": ", "Sub/Broken.json: not valid JSON"},
                      BadFileCase{"Empty", "", "Empty.json: not valid JSON"},
                      BadFileCase{
                          "BadField",
                          R"({"kind":"tone","frequency":440,"duration":0.1,"adsr":{"release":-1}})",
                          "BadField.json: field 'adsr.release'"},
                      BadFileCase{"BadNote", R"({"kind":"sequence","tracks":[{"notes":"C4 Z4"}]})",
                                  "field 'tracks[0].notes': 'Z4'"},
                      BadFileCase{"../Escape", nullptr, "bad sound name '../Escape'"},
                      BadFileCase{"", nullptr, "bad sound name ''"}),
    [](const auto& row) { return std::to_string(row.index); });

TEST_F(SoundLibraryTest, FixedFileLoadsAfterClear) {
  SoundLibrary library(root.string());
  EXPECT_NE(LoadLogged(library, "Later"), "");
  Write("Later", R"({"kind":"noise","decay":0.05})");
  library.Clear();
  EXPECT_TRUE(library.Load("Later"));
}

}  // namespace
}  // namespace eng
