/*
 * Checks how a sound name turns into a clip: the library maps the name to a JSON file under its
 * root, makes samples from the description and shares the result from memory or, when a SoundCache
 * is set, from disk. The starter tests load the game's own sounds, while the others write small
 * files into a temporary folder so that they can break, edit or remove them. The hook given to
 * SetBeforeRender runs when a clip is really made, so tests can count renders or hold one half
 * way. The last tests cover the choice of cache folder.
 */
#include "platform/audio/SoundLibrary.h"
#include "tests/support/ParamName.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <future>
#include <thread>

namespace eng {
namespace {

namespace fs = std::filesystem;

const std::string kSounds = std::string(GAME_ASSETS_DIR) + "/sounds";

// Largest absolute sample, or 0 for a clip with no samples.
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
  // A good file has to load without a single line in the log.
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->Name(), GetParam().name);
  EXPECT_GE(clip->Length(), GetParam().minSeconds);
  EXPECT_LE(clip->Length(), GetParam().maxSeconds);
  // The lower bound rejects a clip that loads but is nearly silent, the upper one samples beyond
  // full scale.
  EXPECT_GT(Peak(*clip), 0.1);
  EXPECT_LE(Peak(*clip), 1.0);
}

// gtest does not accept slashes or spaces in test names, so the sound names go through ParamName.
INSTANTIATE_TEST_SUITE_P(
    Starters, StarterSoundTest,
    ::testing::Values(StarterSound{"Coin", 0.1, 0.6}, StarterSound{"Explosion", 0.4, 2.0},
                      StarterSound{"DigLoop", 0.2, 2.0}, StarterSound{"Hit", 0.05, 0.5},
                      StarterSound{"Jump", 0.1, 0.5}, StarterSound{"Click", 0.01, 0.2},
                      StarterSound{"Muzyka/Halloween_Night", 4.0, 30.0},
                      StarterSound{"Muzyka/Halloween Twist", 4.0, 30.0},
                      StarterSound{"Muzyka/Battle", 4.0, 30.0}),
    [](const auto& row) { return test_support::ParamName(row.param.name); });

class SoundLibraryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Process id and test name keep tests apart when several run at once. A parameterised test's
    // name contains a slash, so root can be a nested path, which create_directories handles.
    root = fs::temp_directory_path() /
           ("sounds_" + std::to_string(::getpid()) + "_" +
            std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(root);
    // Sub must exist beforehand, because opening an ofstream does not create folders.
    fs::create_directories(root / "Sub");
  }
  void TearDown() override { fs::remove_all(root); }
  void Write(const std::string& name, const std::string& text) {
    // The temporary stream closes at the end of this statement, so the text is on disk before a
    // test loads it.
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
  // The trailing slash must not show up twice in PathFor.
  SoundLibrary library(root.string() + "/");
  const auto a = library.Load("Sub/Beep");
  ASSERT_TRUE(a);
  // Comparing the pointers shows that the clip is shared, not made again with equal samples.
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

// The Deep text never closes its brackets, yet it must be reported for its depth and not as bad
// JSON. A name that climbs out of the root or is empty is refused as a name, not reported as a
// missing file.
INSTANTIATE_TEST_SUITE_P(
    Cases, SoundLibraryBadTest,
    ::testing::Values(
        BadFileCase{"Missing", nullptr, "Missing.json: no such sound file"},
        BadFileCase{"Sub/Broken", "{ \"kind\": ", "Sub/Broken.json: bad JSON"},
        BadFileCase{"Empty", "", "Empty.json: bad JSON"},
        BadFileCase{"Overflow", R"({"kind":"tone","frequency":1e400})",
                    "Overflow.json: bad JSON: [json.exception.out_of_range.406]"},
        BadFileCase{"Deep",
                    "[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[["
                    "[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[["
                    "[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[["
                    "[[[[[[[[[[[[[[[[[[[[[[[[",
                    "Deep.json: nested deeper than 256"},
        BadFileCase{"KindNotText", R"({"kind":7})", "KindNotText.json: field 'kind'"},
        BadFileCase{"BadField",
                    R"({"kind":"tone","frequency":440,"duration":0.1,"adsr":{"release":-1}})",
                    "BadField.json: field 'adsr.release'"},
        BadFileCase{"BadNote", R"({"kind":"sequence","tracks":[{"notes":"C4 Z4"}]})",
                    "field 'tracks[0].notes': 'Z4'"},
        BadFileCase{"../Escape", nullptr, "bad sound name '../Escape'"},
        BadFileCase{"", nullptr, "bad sound name ''"}),
    [](const auto& row) { return test_support::ParamName(row.param.name); });

TEST_F(SoundLibraryTest, FixedFileLoadsAfterClear) {
  SoundLibrary library(root.string());
  EXPECT_NE(LoadLogged(library, "Later"), "");
  Write("Later", R"({"kind":"noise","decay":0.05})");
  // The failure is remembered like a clip would be, so without Clear the new file would not be
  // looked at.
  library.Clear();
  EXPECT_TRUE(library.Load("Later"));
}

// A second library on the same disk cache reads what the first one made; an edited sound
// file or a damaged entry is made again (and the entry written anew).
struct DiskCase {
  const char* what;
  bool editFile;
  bool damageEntry;
  // Renders expected beyond the very first one.
  int rendersAfter;
};

class SoundDiskCacheTest : public SoundLibraryTest,
                           public ::testing::WithParamInterface<DiskCase> {};

TEST_P(SoundDiskCacheTest, ALaterLaunchReadsWhatAnEarlierOneMade) {
  const fs::path cache = root / "cache";
  Write("Beep", R"({"kind":"tone","frequency":880,"duration":0.05})");
  int renders = 0;
  std::shared_ptr<AudioClip> first;
  {
    // This library is gone before the next one starts, so the later load can get the clip from
    // disk but not from memory.
    SoundLibrary library(root.string());
    library.SetCache(SoundCache(cache));
    library.SetBeforeRender([&](const std::string&) { ++renders; });
    first = library.Load("Beep");
  }
  ASSERT_TRUE(first);
  ASSERT_EQ(renders, 1);
  if (GetParam().editFile) Write("Beep", R"({"kind":"tone","frequency":440,"duration":0.05})");
  if (GetParam().damageEntry) {
    for (const auto& e : fs::recursive_directory_iterator(cache)) {
      // Cutting off the last six bytes leaves an entry that exists but is incomplete.
      if (e.is_regular_file()) fs::resize_file(e.path(), fs::file_size(e.path()) - 6);
    }
  }
  std::shared_ptr<AudioClip> again;
  std::string log;
  {
    SoundLibrary later(root.string());
    later.SetCache(SoundCache(cache));
    later.SetBeforeRender([&](const std::string&) { ++renders; });
    testing::internal::CaptureStderr();
    again = later.Load("Beep");
    log = testing::internal::GetCapturedStderr();
  }
  ASSERT_TRUE(again);
  EXPECT_EQ(renders - 1, GetParam().rendersAfter) << GetParam().what;
  // The log must mention damage when the entry was cut, and must not in the other cases.
  EXPECT_EQ(log.find("damaged") != std::string::npos, GetParam().damageEntry) << log;
  // An edited file has another frequency, so its samples are not expected to match the first
  // clip's.
  if (!GetParam().editFile) {
    EXPECT_EQ(again->Samples(), first->Samples()) << GetParam().what;
  }
  // Whatever was made again is what the next launch finds.
  SoundLibrary third(root.string());
  third.SetCache(SoundCache(cache));
  third.SetBeforeRender([&](const std::string&) { ++renders; });
  EXPECT_EQ(third.Load("Beep")->Samples(), again->Samples());
  // The count must not have moved since the second library: the third one reads from disk in every
  // case.
  EXPECT_EQ(renders - 1, GetParam().rendersAfter) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(Cases, SoundDiskCacheTest,
                         ::testing::Values(DiskCase{"unchanged", false, false, 0},
                                           DiskCase{"edited file", true, false, 1},
                                           DiskCase{"damaged entry", false, true, 1}),
                         [](const auto& row) { return std::to_string(row.index); });

TEST_F(SoundLibraryTest, ASoundBeingMadeIsWaitedForAndMadeOnce) {
  Write("Beep", R"({"kind":"tone","frequency":880,"duration":0.05})");
  SoundLibrary library(root.string());
  std::promise<void> entered, release;
  // Two signals fix the order: entered tells the test that a render is under way, and go holds
  // that render until release is set.
  std::shared_future<void> go = release.get_future().share();
  int renders = 0;
  library.SetBeforeRender([&](const std::string&) {
    ++renders;
    // A promise can be set only once and throws the second time, so a second render could not pass
    // unnoticed.
    entered.set_value();
    go.wait();
  });
  std::shared_ptr<AudioClip> fromWorker, fromCaller;
  std::thread worker([&] { fromWorker = library.Load("Beep"); });
  entered.get_future().wait();
  EXPECT_FALSE(library.IsReady("Beep"));
  // This thread may reach Load before or after the release. Either way it must get the worker's
  // clip, by waiting or from memory, with no render of its own.
  std::thread caller([&] { fromCaller = library.Load("Beep"); });
  release.set_value();
  worker.join();
  caller.join();
  // renders is a plain int, read here only after both threads are joined.
  EXPECT_EQ(renders, 1);
  ASSERT_TRUE(fromWorker);
  EXPECT_EQ(fromCaller, fromWorker);
  EXPECT_TRUE(library.IsReady("Beep"));
}

TEST_F(SoundLibraryTest, PreparingMakesEverySoundButTheMixerSettings) {
  Write("Sub/Beep", R"({"kind":"tone","frequency":880,"duration":0.05})");
  Write("Hiss", R"({"kind":"noise","decay":0.05})");
  Write("mixer", R"({"groups":[]})");
  SoundLibrary library(root.string());
  // Names are relative to the root, carry no extension and come in sorted order. The mixer file
  // lies in the same folder but is not a sound, so it is left out.
  EXPECT_EQ(library.SoundNames(), (std::vector<std::string>{"Hiss", "Sub/Beep"}));
  library.PrepareAll();
  EXPECT_TRUE(library.Load("Hiss"));
  EXPECT_TRUE(library.Load("Sub/Beep"));
}

struct FolderCase {
  const char* own;  // $BURROWDRAGON_CACHE_DIR, nullptr: unset
  const char* dataDir;
  const char* xdg;
  const char* expected;
};

class CacheFolderTest : public ::testing::TestWithParam<FolderCase> {
 protected:
  // A null value unsets the variable, which is not the same as setting it to an empty string.
  static void Set(const char* name, const char* value) {
    if (value) {
      ::setenv(name, value, 1);
    } else {
      ::unsetenv(name);
    }
  }
};

TEST_P(CacheFolderTest, PicksTheSettingThenTheDataFolderThenXdg) {
  const FolderCase& c = GetParam();
  Set("BURROWDRAGON_CACHE_DIR", c.own);
  Set("XDG_CACHE_HOME", c.xdg);
  // A fixed HOME keeps the last row's result independent of the machine.
  Set("HOME", "/home/player");
  EXPECT_EQ(SoundCache::FolderFor(c.dataDir), fs::path(c.expected));
  Set("BURROWDRAGON_CACHE_DIR", nullptr);
}

// Each row drops the choice that won before it. The setting is used as it stands, while the data
// folder and the fallbacks get a subfolder. The second row shows that a setting that is present
// but empty still wins and gives an empty path.
INSTANTIATE_TEST_SUITE_P(
    Cases, CacheFolderTest,
    ::testing::Values(FolderCase{"/tmp/own", "/tmp/data", "/x", "/tmp/own"},
                      FolderCase{"", "", "/x", ""},
                      FolderCase{nullptr, "/tmp/data", "/x", "/tmp/data/cache"},
                      FolderCase{nullptr, "", "/x", "/x/burrowdragon"},
                      FolderCase{nullptr, "", nullptr, "/home/player/.cache/burrowdragon"}),
    [](const auto& row) { return std::to_string(row.index); });

}  // namespace
}  // namespace eng
