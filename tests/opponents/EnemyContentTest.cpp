// The ground enemies' content: every roster template is a real enemy, every skin a story
// or roster body needs exists, and every dragon part that stains has a stain mask.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "opponents/Enemy.h"
#include "opponents/EnemyLife.h"
#include "platform/anim/AnimLibrary.h"
#include "platform/anim/SkeletonData.h"
#include "platform/core/Assets.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "player/PlumMaska.h"
#include "tests/support/LogCapture.h"

namespace {

// Calls f on the object itself first and then goes down through its children in index order,
// parents before their own children. A leaf has a child count of 0, which ends the recursion, and
// nothing here asks whether an object is active.
void Kazdy(const eng::GameObject& o, const std::function<void(const eng::GameObject&)>& f) {
  f(o);
  for (int i = 0; i < o.childCount(); ++i) Kazdy(*o.child(i), f);
}

TEST(EnemyContent, EveryRosterPathIsAGroundEnemyWhoseSkinExists) {
  eng::Engine engine;
  // Set up before the first load, so that warnings logged while the skeleton, the templates and
  // their copies are made collect in log.lines, which is turned into failures at the end.
  test_support::LogCapture log(eng::LogLevel::Warning);
  auto skeleton = eng::AnimLibrary::Get().Skeleton("Ludzik");
  ASSERT_TRUE(skeleton);
  for (const char* skin : {"Police", "Zombie1", "Zombie2"})
    EXPECT_TRUE(skeleton->FindSkin(skin)) << "the story bodies wear " << skin;
  // The strings reach LoadPrefab exactly as written, the space at the end of the EnZo_Ind1 path
  // included.
  for (const char* path :
       {"A_Pref/Zombie/World0/EnZom3Cywil", "A_Pref/Zombie/World0/EPolice_Police",
        "A_Pref/Zombie/World0/WozekKont", "A_Pref/Zombie/World1/EnZo_Ind1 ",
        "A_Pref/Zombie/World1/EnZo_Ind2", "A_Pref/Zombie/World1/EnZo_Ind3",
        "A_Pref/Zombie/World1/EnZo_Cow1", "A_Pref/Zombie/World1/EnZo_Cow2",
        "A_Pref/Zombie/World1/EnZo_Cow3", "A_Pref/Zombie/World2/EnZo_Kos1",
        "A_Pref/Zombie/World2/EnZo_Kos2", "A_Pref/Zombie/World3/ZEgipt1",
        "A_Pref/Zombie/World3/ZEgipt2", "A_Pref/Zombie/World3/ZEgipt3"}) {
    auto t = engine.resources().LoadPrefab(path);
    ASSERT_TRUE(t) << path;
    const eng::GameObject& o = *t->root();
    EXPECT_EQ(o.layer(), 15) << path;
    EXPECT_FALSE(o.CompareTag("E")) << path << ": an \"E\" would make it a vehicle part";
    EXPECT_TRUE(o.GetComponent<Enemy>()) << path;
    // A fatal check follows, because the skin and corpse checks below read through this pointer.
    const EnemyLife* life = o.GetComponent<EnemyLife>();
    ASSERT_TRUE(life) << path;
    EXPECT_TRUE(skeleton->FindSkin(life->SkinName)) << path << ": " << life->SkinName;
    // The corpse is loaded through the path its reference holds, so a missing one is reported
    // against the enemy that names it.
    EXPECT_TRUE(engine.resources().LoadPrefab(life->DethObject.path())) << path;
    // A copy is made as well, so that warnings that come up only while a template is being copied
    // also reach the log.
    eng::Instantiate(*t);
  }
  for (const auto& line : log.lines) ADD_FAILURE() << line;
}

TEST(EnemyContent, WhatEnemiesLeaveAndFireLoadsWithoutAFault) {
  eng::Engine engine;
  test_support::LogCapture log(eng::LogLevel::Warning);
  for (const char* path :
       {"A_Pref/Zombie/Trupy/TrupImpr", "A_Pref/Zombie/Trupy/TrupAstro",
        "A_Pref/Zombie/Trupy/TrupMumia", "A_Pref/Zombie/Czapki/CzapkaCywil",
        "A_Pref/Zombie/Czapki/CzapkaPolice", "A_Pref/Zombie/Czapki/KapeluszCow",
        "A_Pref/Zombie/Czapki/HelmAstro", "A_Pref/Zombie/Czapki/NakrycieMumii",
        "A_Pref/Bronie/Rewolwer", "A_Pref/Bronie/GlutSpray", "A_Pref/Bronie/Plama",
        "A_Pref/Bronie/PlamaMaz", "A_Pref/Bronie/GlutPocisk", "A_Pref/Bronie/GlutSplat",
        "A_Pref/Efekty/PartBlue", "Pref/Pool"}) {
    // As in the roster test, loading and copying are both done under the capture. A template that
    // does not load ends the test at once, since the copy needs it.
    auto t = engine.resources().LoadPrefab(path);
    ASSERT_TRUE(t) << path;
    eng::Instantiate(*t);
  }
  for (const auto& line : log.lines) ADD_FAILURE() << line;
}

TEST(EnemyContent, EveryDragonPartThatStainsHasAStainMask) {
  eng::Engine engine;
  // The folder is relative to the working directory, so the test has to be started where assets/
  // lies. Each entry's name without its extension is taken as a template name and has to load.
  for (const auto& f : std::filesystem::directory_iterator("assets/resources/Dragons")) {
    const std::string path = "Dragons/" + f.path().stem().string();
    auto t = engine.resources().LoadPrefab(path);
    ASSERT_TRUE(t) << path;
    Kazdy(*t->root(), [&](const eng::GameObject& o) {
      // Parts tagged "H" or "D" are the ones held to the rule, the root among them if it is
      // tagged. In the gun tests a "D" part without a PlumMaska takes goo damage but gets no
      // stain.
      if (o.CompareTag("H") || o.CompareTag("D")) {
        EXPECT_TRUE(o.GetComponent<PlumMaska>()) << path << ": " << o.name();
      }
    });
  }
}

}  // namespace
