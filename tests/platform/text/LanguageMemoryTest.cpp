/*
 * Starts two engines in turn on one data folder, to show that a language set in the first is read
 * back by the second.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/core/Engine.h"
#include "platform/io/DataFolder.h"
#include "platform/text/Localization.h"

namespace {

TEST(LanguageMemory, TheChosenLanguageIsKeptForTheNextLaunch) {
  auto dir = std::filesystem::temp_directory_path() / "burrowdragon-language-memory";
  // Files left by an earlier run would break the check for English at first start.
  std::filesystem::remove_all(dir);
  eng::DataFolder::Init(dir);
  {
    eng::Engine first;
    EXPECT_EQ(eng::Localization::language(), "English");
    EXPECT_TRUE(eng::Localization::SetLanguage("Polish"));
  }
  {
    eng::Engine second;
    EXPECT_EQ(eng::Localization::language(), "Polish");
  }
  eng::DataFolder::Reset();
  std::filesystem::remove_all(dir);
}

}  // namespace
