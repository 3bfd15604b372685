/*
 * Walks the clips, controllers and skeletons folders of the anim assets and asks the AnimLibrary
 * for each .json file found. A null result or an error collected by the fixture fails the test.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "AnimTestSupport.h"
#include "platform/anim/AnimLibrary.h"
#include "platform/anim/AnimationClip.h"
#include "platform/anim/AnimatorController.h"
#include "platform/anim/SkeletonData.h"

using namespace eng;

namespace {

class ShippedDataTest : public anim_test::AnimTest {};

// Every clip, state machine and skeleton in assets/anim loads without a complaint.
TEST_F(ShippedDataTest, EveryAnimationFileLoadsCleanly) {
  namespace fs = std::filesystem;
  AnimLibrary& lib = AnimLibrary::Get();
  int files = 0;
  for (const char* folder : {"clips", "controllers", "skeletons"}) {
    fs::path dir = engine.assetsDir() / "anim" / folder;
    if (!fs::exists(dir)) continue;
    for (const auto& f : fs::recursive_directory_iterator(dir)) {
      if (f.path().extension() != ".json") continue;
      // The library name is the path below the folder, without extension and with forward slashes,
      // so clips/a/b.json is asked for as "a/b".
      std::string name = fs::relative(f.path(), dir).replace_extension().generic_string();
      bool loaded = std::string(folder) == "clips"         ? lib.Clip(name) != nullptr
                    : std::string(folder) == "controllers" ? lib.Controller(name) != nullptr
                                                           : lib.Skeleton(name) != nullptr;
      EXPECT_TRUE(loaded) << folder << "/" << name;
      ++files;
    }
  }
  // Absent folders are skipped above, so this floor stops an empty walk from passing.
  EXPECT_GE(files, 4);
  EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
