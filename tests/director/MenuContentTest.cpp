/*
 * Loads the shipped menu content for real and checks that it fits together: the castle scenes
 * named by the level manager and the templates of the menu. Each test collects error lines while
 * it loads, so a load that succeeds but complains fails as well. The main scene has to be loaded
 * first in the castle test, because it brings the manager that holds the list of names.
 */
#include <gtest/gtest.h>

#include "tests/support/LogCapture.h"

#include <string>
#include <vector>

#include "director/Lewel.h"
#include "director/LewelMenager.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "tests/director/FlowFixture.h"

namespace flow_test {
namespace {

// Every error line while it lives.
using Errors = test_support::LogCapture;

class MenuContent : public ::testing::Test {
 protected:
  void SetUp() override { dir = FreshDataFolder("content"); }
  void TearDown() override {
    DataCr::CzekajNaZapisy();  // no save may land in the folder as it goes
    fs::remove_all(dir);
  }
  fs::path dir;
  eng::Engine engine;
};

TEST_F(MenuContent, EveryCastleTheMenuCanAskForIsACastleSegment) {
  Errors errors;
  engine.scenes().LoadScene("Main");
  ASSERT_TRUE(LewelMenager::instance);
  const auto& worlds = LewelMenager::instance->LeweleZamkowLista;
  ASSERT_EQ(worlds.size(), 4u);
  for (const auto& castles : worlds) {
    ASSERT_EQ(castles.size(), 6u);
    for (const std::string& name : castles) {
      // The list is a reference into the live manager, so these loads must leave the main scene
      // standing.
      eng::Scene* scene = engine.scenes().LoadScene(name, true);
      ASSERT_NE(scene, nullptr) << name;
      ASSERT_EQ(scene->roots().size(), 1u) << name;
      Lewel* lewel = scene->roots()[0]->GetComponent<Lewel>();
      ASSERT_NE(lewel, nullptr) << name;
      // The name is stored twice, in the manager's list and in the segment, and the two must
      // agree.
      EXPECT_EQ(lewel->ScenName, name);
      EXPECT_TRUE(Lewel::IsCastleName(name)) << name;
      EXPECT_TRUE(lewel->JestZamek && lewel->Kontener && lewel->KamCel1 && lewel->PodLogoBtn &&
                  lewel->Logo)
          << name;
    }
  }
  // The message is built only when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(errors.lines.empty()) << errors.lines.front();
}

TEST_F(MenuContent, TheMenusTemplatesLoad) {
  Errors errors;
  for (const char* path : {"Menu/WinTakNie", "Menu/WinPauza", "Menu/ButtonyPlay",
                           "Menu/ButtonySetings", "Loga/logo-En"}) {
    EXPECT_TRUE(engine.resources().LoadPrefab(path)) << path;
  }
  EXPECT_TRUE(errors.lines.empty()) << errors.lines.front();
}

}  // namespace
}  // namespace flow_test
