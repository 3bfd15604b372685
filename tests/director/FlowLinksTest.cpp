#include "core/FlowLinks.h"

#include <gtest/gtest.h>

#include <type_traits>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "tests/director/FlowFixture.h"

namespace flow_test {
namespace {

static_assert(std::is_same_v<IntMenager::State, GameMode>,
              "the flow's modes and the ones run code reads are one type");

// Run code outside the main scene (a tool's scene, a test's) calls into the flow that
// is not there: every call must read as nothing and change nothing.
TEST(FlowLinks, ReadAsNothingWithoutAGameFlow) {
  ASSERT_FALSE(IntMenager::instance);
  EXPECT_EQ(FlowLinks::Stan(), static_cast<int>(GameMode::Reset));
  for (GameMode m : {GameMode::Reset, GameMode::Gra, GameMode::MenuGlowne}) {
    EXPECT_FALSE(FlowLinks::Is(m)) << GameModeName(static_cast<int>(m));
  }
  EXPECT_FALSE(FlowLinks::WczytujeCZekaj());
  EXPECT_FALSE(FlowLinks::OknoOtwarte());
  EXPECT_FALSE(FlowLinks::OknoPupUpp());
  EXPECT_FALSE(FlowLinks::BtnNext());
  EXPECT_FALSE(FlowLinks::BtnExitMenu());
  EXPECT_FALSE(FlowLinks::MyMenuStart());
  EXPECT_FALSE(FlowLinks::DoSkasowania());
  EXPECT_FALSE(FlowLinks::UsunOknoPolityPryw()) << "the caller warns when nothing took it down";

  eng::Engine engine;
  eng::GameObject* button = eng::CreateGameObject("Btn");
  eng::Vec3 w{7, 7, 7};
  EXPECT_FALSE(FlowLinks::PrzyciskWSwiecie(*button, w));
  EXPECT_EQ(w, eng::Vec3(7, 7, 7));

  FlowLinks::SetMyState(GameMode::Gra);
  FlowLinks::UstawWczytujeCZekaj(true);
  FlowLinks::BtnPlayGame(button);
  FlowLinks::Btn_PauzaOff();
  FlowLinks::ZamknijOkno();
  FlowLinks::SchowajWarstweOkien();
  FlowLinks::Rozjasnianie();
  FlowLinks::CentrujKamereNa(0.1f, &button->transform(), 9);
  FlowLinks::UstawLogoKont(&button->transform(), nullptr);
  FlowLinks::UstawJestZarowkaEfekt(true);
  FlowLinks::WyczyscPoole();
  EXPECT_EQ(FlowLinks::Stan(), static_cast<int>(GameMode::Reset));
  EXPECT_FALSE(FlowLinks::WczytujeCZekaj());
  EXPECT_TRUE(button->activeSelf()) << "no feedback hid the button";
}

using FlowLinksOnTheMenu = MenuFlow;

// The links read the flow of the scene, and a mode set through them starts its sequence
// as a button's would.
TEST_F(FlowLinksOnTheMenu, ReadTheMenuAndStartARunThroughTheFlow) {
  EXPECT_EQ(FlowLinks::Stan(), Flow().MyStateT);
  EXPECT_TRUE(FlowLinks::Is(GameMode::MenuGlowne));
  EXPECT_FALSE(FlowLinks::Is(GameMode::Gra));
  EXPECT_EQ(FlowLinks::MyMenuStart(), Flow().MyMenuStart.get());
  EXPECT_FALSE(FlowLinks::DoSkasowania()) << "no run's holder in the menu";

  FlowLinks::SetMyState(GameMode::Gra);
  EXPECT_TRUE(Flow().Is(State::Gra));
  ASSERT_TRUE(Flow().DoSkasowania) << "the run start made the run's holder";
  EXPECT_EQ(FlowLinks::DoSkasowania(), &Flow().DoSkasowania->transform());
}

}  // namespace
}  // namespace flow_test
