// The look-up of the game's data: --assets over all, then beside the program, then the
// installed share folder, then the built-in one; a folder counts when it holds the main
// scene, and a failed look-up names every folder it tried.
#include "app/AssetLocator.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

namespace fs = std::filesystem;

namespace {

// Each test gets its own tree in the temporary directory, laid out like an install prefix. The bin
// folder is made, but the program file itself is not.
class AssetLocatorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Process id and test name together keep tests running at the same time out of each other's
    // folders.
    root = fs::temp_directory_path() /
           ("assets_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // An interrupted run with the same process id could have left data that satisfies a look-up.
    fs::remove_all(root);
    fs::create_directories(root / "prefix" / "bin");
  }
  void TearDown() override { fs::remove_all(root); }
  // Makes dir count as game data by writing a main scene without objects, and returns it so that
  // one call fills and names a folder.
  fs::path Game(const fs::path& dir) {
    fs::create_directories(dir / "scenes");
    std::ofstream(dir / "scenes" / "Main.json") << R"({"objects": []})";
    return dir;
  }
  fs::path exe() const { return root / "prefix" / "bin" / "burrowdragon"; }
  fs::path installed() const { return root / "prefix" / "share" / "burrowdragon"; }
  fs::path root;
};

// Folders are added from the weakest place to the strongest and the earlier ones stay, so each
// expectation shows the newest winning over all before it.
TEST_F(AssetLocatorTest, TakesTheFirstFolderThatHoldsTheMainScene) {
  const fs::path builtIn = Game(root / "source" / "assets");
  // Paths compare by spelling, not by the folder on disk, so the built-in one is normalised first.
  EXPECT_EQ(AssetLocator::Find({}, exe(), builtIn).dir, builtIn.lexically_normal());
  Game(installed());
  EXPECT_EQ(AssetLocator::Find({}, exe(), builtIn).dir, installed()) << "installed over built-in";
  const fs::path beside = Game(root / "prefix" / "bin" / "assets");
  EXPECT_EQ(AssetLocator::Find({}, exe(), builtIn).dir, beside) << "beside over installed";
  const fs::path chosen = Game(root / "mine");
  EXPECT_EQ(AssetLocator::Find(chosen, exe(), builtIn).dir, chosen) << "--assets over all";
}

TEST_F(AssetLocatorTest, AFolderWithoutTheMainSceneDoesNotCount) {
  fs::create_directories(installed() / "scenes");  // an empty or half-copied install
  const fs::path builtIn = Game(root / "source" / "assets");
  EXPECT_EQ(AssetLocator::Find({}, exe(), builtIn).dir, builtIn.lexically_normal());
}

TEST_F(AssetLocatorTest, NoDataNamesEveryFolderTried) {
  const auto f = AssetLocator::Find({}, exe(), root / "gone");
  EXPECT_TRUE(f.dir.empty());
  // Beside the program, installed and built-in: an empty --assets adds no entry.
  ASSERT_EQ(f.tried.size(), 3u);
  const std::string line = f.Complaint();
  EXPECT_NE(line.find((root / "prefix" / "bin" / "assets").string()), std::string::npos) << line;
  EXPECT_NE(line.find(installed().string()), std::string::npos) << line;
  EXPECT_NE(line.find((root / "gone").string()), std::string::npos) << line;
  EXPECT_NE(line.find("--assets"), std::string::npos) << line;
}

TEST_F(AssetLocatorTest, AChosenFolderWithoutDataIsNotPassedOver) {
  // With a complete installed copy present, an empty result shows that the look-up did not fall
  // back.
  Game(installed());
  const auto f = AssetLocator::Find(root / "typo", exe(), {});
  EXPECT_TRUE(f.dir.empty()) << "a wrong --assets is reported, not replaced";
  EXPECT_NE(f.Complaint().find((root / "typo").string()), std::string::npos);
}

}  // namespace
