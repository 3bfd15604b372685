/*
 * Checks how texts are looked up by key, how languages are chosen and what happens when tables,
 * keys or whole languages are missing. The first tests read the shipped tables through a default
 * Engine, while the OwnTables ones write small JSON files first and then start an Engine on that
 * folder. The current language and the listeners are reached through static calls, so an Engine
 * has to exist before texts are asked for. Logged lines are part of what is checked, so where a
 * LogCapture is created decides which messages count.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/text/Localization.h"
#include "tests/support/LogCapture.h"

using namespace eng;

namespace {

// Captures warnings and errors for the life of the test.
struct LogCapture : test_support::LogCapture {
  LogCapture() : test_support::LogCapture(LogLevel::Warning) {}
};

TEST(Localization, ShippedTablesHaveEveryKeyTheGameAsksForInEnglishAndPolish) {
  Engine engine;
  const char* keys[] = {"AreYouSure", "AreYouSure2", "Level",      "BOSS FIGHT",
                        "Super1",     "Super2",      "CLOUD",      "LOKAL",
                        "COINS",      "RETRIEVE",    "Load Cloud", "Load Local"};
  // Created after the engine, so only messages from the lookups below are counted.
  LogCapture log;
  for (const char* lang : {"English", "Polish"}) {
    ASSERT_TRUE(Localization::SetLanguage(lang));
    for (const char* k : keys) EXPECT_NE(Localization::Get(k), "") << lang << " " << k;
  }
  // Nothing fell back or went missing.
  EXPECT_TRUE(log.lines.empty()) << log.lines.front();
  // Polish is still the current language, as the last one set in the loop.
  EXPECT_EQ(Localization::Get("Level"), "Poziom");
  Localization::SetLanguage("English");
  EXPECT_EQ(Localization::Get("Level"), "Level");
}

TEST(Localization, LanguagesWithoutTextsFallBackToEnglish) {
  Engine engine;
  EXPECT_TRUE(Localization::IsAvailable("Polish"));
  EXPECT_FALSE(Localization::IsAvailable("Korean"));
  // Starting from Polish shows that the failed call below really moves to English and does not
  // just leave the language alone.
  Localization::SetLanguage("Polish");
  LogCapture log;
  EXPECT_FALSE(Localization::SetLanguage("Korean"));
  EXPECT_EQ(Localization::language(), "English");
  EXPECT_EQ(log.Count("Korean"), 1);
}

TEST(Localization, MissingKeyShowsTheKeyAndIsLoggedOnce) {
  Engine engine;
  LogCapture log;
  EXPECT_EQ(Localization::Get("NoSuchKey"), "NoSuchKey");
  EXPECT_EQ(Localization::Get("NoSuchKey"), "NoSuchKey");
  EXPECT_EQ(log.Count("NoSuchKey"), 1);
  EXPECT_FALSE(Localization::Exists("NoSuchKey"));
}

class OwnTables : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test's name is part of the path, so the tests of this fixture do not share a folder.
    dir = std::filesystem::temp_directory_path() /
          ("loc_test_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir / "text");
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  void Write(const std::string& name, const std::string& text) {
    // The temporary stream closes at the end of the statement, so the file is complete before an
    // Engine reads it.
    std::ofstream(dir / "text" / name) << text;
  }
  std::filesystem::path dir;
};

TEST_F(OwnTables, KeyMissingInOneLanguageShowsEnglishAndDamagedTablesAreLeftOut) {
  Write("English.json", R"({"Hello": "Hello", "Only": "English only", "Bad": 5})");
  Write("Polish.json", R"({"Hello": "Cześć"})");
  Write("German.json", R"({"Hello": "Hallo", )");  // cut short
  Write("French.json", R"({"Hello": "Salut", "Big": 1e400})");
  // Comes before the Engine because the tables are read, and their faults logged, while it starts.
  LogCapture log;
  Engine engine(EngineConfig{dir, true});
  ASSERT_TRUE(Localization::SetLanguage("polish"));  // names match in any case
  EXPECT_EQ(Localization::language(), "Polish");
  EXPECT_EQ(Localization::Get("Hello"), "Cześć");
  EXPECT_EQ(Localization::Get("Only"), "English only");
  // The value 5 is not a text, so the key counts as missing and is shown itself; the other keys of
  // the same table still work.
  EXPECT_EQ(Localization::Get("Bad"), "Bad");
  EXPECT_FALSE(Localization::IsAvailable("German"));
  EXPECT_EQ(log.Count("German.json"), 1);
  EXPECT_FALSE(Localization::IsAvailable("French"));
  // 1e400 is beyond the largest double, about 1.8e308. The parse fails as a whole, so French is
  // lost along with its good "Hello".
  EXPECT_EQ(log.Count("French.json: bad JSON: [json.exception.out_of_range.406] number overflow"),
            1);
  EXPECT_EQ(log.Count("'Bad' is not a text"), 1);
  EXPECT_EQ(log.Count("'Only' has no Polish text"), 1);
}

TEST_F(OwnTables, NoTextFolderAtAllStillAnswersWithKeys) {
  // SetUp() made the folder, so it has to go before the Engine looks for it.
  std::filesystem::remove_all(dir / "text");
  LogCapture log;
  Engine engine(EngineConfig{dir, true});
  EXPECT_EQ(Localization::Get("Level"), "Level");
  EXPECT_EQ(Localization::language(), "English");
  EXPECT_GE(log.Count("no text folder"), 1);
}

TEST(Localization, ChangeOfLanguageTellsListenersOnce) {
  Engine engine;
  std::vector<std::string> heard;
  int owner1 = 0, owner2 = 0;
  Localization::AddListener(&owner1, [&] { heard.push_back("1:" + Localization::language()); });
  // The same owner again: only one "1:" entry is expected per change, so an owner has at most one
  // listener.
  Localization::AddListener(&owner1, [&] { heard.push_back("1:" + Localization::language()); });
  // The second listener leaves while being told.
  Localization::AddListener(&owner2, [&] {
    heard.push_back("2:" + Localization::language());
    Localization::RemoveListener(&owner2);
  });
  Localization::SetLanguage("Polish");
  Localization::SetLanguage("Polish");  // no change, no call
  Localization::SetLanguage("English");
  // The change to Polish reaches both owners in the order they were added, with the new language
  // already set. The change to English reaches only owner1, since owner2 has removed itself.
  EXPECT_EQ(heard, (std::vector<std::string>{"1:Polish", "2:Polish", "1:English"}));
}

TEST(Localization, DeviceLanguageFromTheEnvironment) {
  const std::map<std::string, std::string> locales = {
      {"pl_PL.UTF-8", "Polish"},
      {"en_GB", "English"},
      {"de-DE", "German"},
      {"zh_TW.UTF-8", "ChineseTraditional"},
      {"zh_CN", "ChineseSimplified"},
      {"ko_KR.UTF-8", "Korean"},
      {"C", "English"},
      {"POSIX", "English"},
      {"xx_YY", "Unknown"},
      {"", "English"},
  };
  // The language part decides, with "_" or "-" after it and any encoding ignored. Chinese also
  // needs the region: TW gives Traditional, CN gives Simplified.
  for (auto& [locale, name] : locales) {
    EXPECT_EQ(Localization::LanguageFromLocale(locale), name) << locale;
  }
  // LC_ALL before LC_MESSAGES before LANG; empty ones do not count.
  std::map<std::string, std::string> env{
      {"LANG", "en_US.UTF-8"}, {"LC_MESSAGES", "pl_PL.UTF-8"}, {"LC_ALL", ""}};
  // Answers like getenv, with null for a name that is not set. The pointer belongs to the string
  // in env, so it holds only until that entry changes.
  auto reader = [&](const char* name) -> const char* {
    auto it = env.find(name);
    return it == env.end() ? nullptr : it->second.c_str();
  };
  EXPECT_EQ(Localization::DeviceLanguageFrom(reader), "Polish");
  env["LC_ALL"] = "ja_JP";
  EXPECT_EQ(Localization::DeviceLanguageFrom(reader), "Japanese");
  env.clear();
  EXPECT_EQ(Localization::DeviceLanguageFrom(reader), "English");
}

}  // namespace
