// The backdrop in a whole game: what the theme still lists after a run's clean-up, and
// the planets of world 2 at work.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/RunCounters.h"
#include "director/PlayerManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/RunSummary.h"
#include "platform/render/Renderer.h"
#include "player/Dragon.h"
#include "tests/director/FlowFixture.h"
#include "world/GradientBackground.h"

namespace flow_test {
namespace {

bool SmokJest() { return Dragon::instance && Dragon::instance->gameObject().activeInHierarchy(); }

TEST_F(MenuFlow, AfterARunsCleanUpTheThemeListsOnlyWhatIsStillInTheWorld) {
  Flow().BtnPlayGame(nullptr);
  ASSERT_TRUE(RunUntil(
      engine, [] { return SmokJest(); }, 900));
  engine.RunFrames(1200);  // segments placed and passed, buildings out, planes streamed
  GradientBackground& gb = *GradientBackground::instance;
  ASSERT_GT(gb.ZarejestrowaneElementy(), 0);
  Flow().WyczyscPoole();
  engine.RunFrames(120);
  // Far planes stay listed while they exist (parked in a pool or in a hidden segment
  // of the library); everything else only while it is out in the world.
  const std::vector<GradientBackground::Lista*> plany{
      &gb.CityP2,           &gb.CityP4,         &gb.CityP5,         &gb.OknaPlan4,
      &gb.OknaPlan5,        &gb.ChmuraTk2_P1,   &gb.ChmuraTk2_P2,   &gb.ChmuraTk2Dol_P1,
      &gb.ChmuraTk2Dol_P2,  &gb.BlikiPlanet_P1, &gb.BlikiPlanet_P2, &gb.Slonce,
      &gb.NiebGlowSpriteLis};
  int zle = 0;
  for (GradientBackground::Lista* l : gb.ListyRenderow()) {
    bool plan = std::find(plany.begin(), plany.end(), l) != plany.end();
    for (const auto& r : *l) {
      if (!r || (!plan && !r->gameObject().activeInHierarchy())) {
        ++zle;
        ADD_FAILURE() << (r ? r->gameObject().name() : std::string("(gone)"));
      }
    }
  }
  EXPECT_EQ(zle, 0);
}

TEST_F(MenuFlow, InWorldTwoThePlanetsPulseAndScorchTheGround) {
  DataCr::instance->InstDataKlas->WybranySwiat = 2;
  DataCr::instance->InstDataKlas->Tutorial = true;  // no tutorial pause in the first run
  Flow().BtnPlayGame(nullptr);
  ASSERT_TRUE(RunUntil(
      engine, [] { return SmokJest(); }, 900));
  // The planets are under test, not the dragon's luck with the hazards before them.
  PlayerManager::instance->Niesmierelnyy = true;
  EXPECT_TRUE(RunUntil(
      engine,
      [] {
        return eng::RunSummary::Get(RunCounters::FieldPulses) > 0 &&
               eng::RunSummary::Get(RunCounters::Scorches) > 0;
      },
      60 * 60));
}

}  // namespace
}  // namespace flow_test
