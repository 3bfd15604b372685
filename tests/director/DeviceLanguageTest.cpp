/*
 * These tests set the process locale and check which language DataCr applies on a launch. Each
 * launch is a new Engine with a new DataCr over the same folder, so what carries over must have
 * been stored. The flag PierwszyRazJezyk records that the device's language has been applied, and
 * it reaches the file only with a save.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/text/Localization.h"
#include "tests/director/FlowFixture.h"

namespace flow_test {
namespace {

// The device's locale for as long as it lives.
class DeviceLocale {
 public:
  explicit DeviceLocale(const char* locale) {
    // Copied into a string, because the pointer from getenv may be invalid after setenv.
    if (const char* old = std::getenv("LC_ALL")) old_ = old;
    setenv("LC_ALL", locale, 1);
  }
  ~DeviceLocale() {
    if (old_) {
      setenv("LC_ALL", old_->c_str(), 1);
    } else {
      unsetenv("LC_ALL");
    }
  }

 private:
  std::optional<std::string> old_;
};

class DeviceLanguage : public ::testing::Test {
 protected:
  void SetUp() override { dir = FreshDataFolder("language"); }
  void TearDown() override {
    DataCr::CzekajNaZapisy();  // no save may land in the folder as it goes
    fs::remove_all(dir);
  }
  DataCr::PlayerData& Start() {
    return *eng::CreateGameObject("DataCr")->AddComponent<DataCr>()->InstDataKlas;
  }
  fs::path dir;
};

TEST_F(DeviceLanguage, AnAvailableOneIsAppliedOnFirstLaunchOnly) {
  DeviceLocale polish("pl_PL.UTF-8");
  {
    // Each block is one launch; the engine ends with it, while folder and locale stay.
    eng::Engine engine;
    DataCr::PlayerData& pd = Start();
    EXPECT_TRUE(pd.PierwszyRazJezyk);
    EXPECT_EQ(eng::Localization::language(), "Polish");
    EXPECT_FALSE(OnDisk(dir).PierwszyRazJezyk) << "it reaches the file with the next save";
    DataCr::instance->SaveZmienne();
  }
  {
    eng::Engine engine;
    Start();
    EXPECT_EQ(eng::Localization::language(), "Polish") << "the language is kept between launches";
    eng::Localization::SetLanguage("English");  // the player's own choice
  }
  {
    eng::Engine engine;
    Start();
    EXPECT_EQ(eng::Localization::language(), "English") << "applied once, not forced again";
  }
}

TEST_F(DeviceLanguage, OneWithoutTextsIsTriedAgainNextTime) {
  DeviceLocale unknown("xx_XX.UTF-8");
  eng::Engine engine;
  DataCr::PlayerData& pd = Start();
  // The flag stays false, so a later launch can try again.
  EXPECT_FALSE(pd.PierwszyRazJezyk);
  EXPECT_EQ(eng::Localization::language(), "English");
}

}  // namespace
}  // namespace flow_test
