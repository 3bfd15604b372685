// The pop-up windows' own side: sliding in on real time while paused, a close during
// the opening, touch gestures back as soon as closing begins and after a scene reload,
// the window layer kept for a second window, and the language window's toggle.
#include <gtest/gtest.h>

#include "frontend/JakiJezyk.h"
#include "frontend/OknoJezyki.h"
#include "frontend/WinAnim.h"
#include "platform/core/Resources.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/text/Localization.h"
#include "platform/ui/UISprite.h"
#include "platform/ui/UIToggle.h"
#include "tests/director/FlowFixture.h"
#include "tests/support/LogCapture.h"

namespace flow_test {
namespace {

using Windows = MenuFlow;

WinAnim& Okno() { return *Flow().OknoOtwarte->GetComponent<WinAnim>(); }

TEST_F(Windows, AWindowSlidesInOnRealTimeWhilePaused) {
  Flow().Btn_Pauza();
  ASSERT_TRUE(Flow().OknoOtwarte);
  WinAnim& w = Okno();
  engine.RunFrames(1);
  EXPECT_FALSE(eng::Input::gesturesEnabled());
  engine.RunFrames(90);
  const eng::Vec3 p = w.Kont->localPosition();
  EXPECT_NEAR(p.x, 1, 0.01f);
  EXPECT_NEAR(p.y, 1, 0.01f);
  EXPECT_NEAR(p.z, -20, 0.01f);
  EXPECT_NEAR(w.BlackBG->alpha(), 0.7f, 0.01f);
}

// A close during the opening slide finishes it, slides out from the centre, gives the
// gestures back at once; a second window opened meanwhile keeps the window layer.
TEST_F(Windows, ACloseDuringTheOpeningAndASecondWindowBehindIt) {
  Flow().OtworzOkno("Menu/WinTakNie");
  eng::Ref<WinAnim> pierwsze = &Okno();
  engine.RunFrames(10);
  Flow().ZamknijOkno();
  ASSERT_TRUE(pierwsze);
  EXPECT_TRUE(pierwsze->Zamkinete);
  EXPECT_TRUE(eng::Input::gesturesEnabled());
  EXPECT_NEAR(pierwsze->Kont->localPosition().y, 0, 0.01f) << "slides out from the centre";
  Flow().OtworzOkno("Menu/WinRateApp");
  engine.RunFrames(30);
  EXPECT_FALSE(pierwsze) << "gone after its 0.2 s slide";
  EXPECT_TRUE(Flow().UI_Root_Win->activeSelf()) << "the second window is still open";
  EXPECT_EQ(Flow().OknoOtwarte->name(), "WinRateApp");
}

TEST_F(Windows, GesturesAreOnAfterASceneReloadWithAWindowOpen) {
  Flow().OtworzOkno("Menu/WinTakNie");
  engine.RunFrames(2);
  ASSERT_FALSE(eng::Input::gesturesEnabled());
  engine.RequestMainSceneReload();
  engine.RunFrames(3);
  EXPECT_TRUE(eng::Input::gesturesEnabled());
}

// The language window opens with the current language's toggle on.
TEST_F(Windows, TheLanguageWindowSelectsTheCurrentLanguage) {
  for (const char* jezyk : {"Polish", "English"}) {
    ASSERT_TRUE(eng::Localization::SetLanguage(jezyk));
    Flow().OtworzOkno("Menu/WinOpisLang");
    engine.RunFrames(2);
    const OknoJezyki* okno = Flow().OknoOtwarte->GetComponent<OknoJezyki>();
    ASSERT_TRUE(okno);
    ASSERT_EQ(okno->ToggleJezyki.size(), 2u);
    for (const auto& t : okno->ToggleJezyki) {
      const bool ten = t->gameObject().GetComponent<JakiJezyk>()->NazwaJEzyka == jezyk;
      EXPECT_EQ(t->value(), ten) << jezyk;
    }
    EXPECT_EQ(eng::Localization::language(), jezyk);
    Flow().ZamknijOkno();
    engine.RunFrames(30);
  }
}

TEST_F(Windows, EveryNewWindowLoadsCleanAndClosesByItsButton) {
  test_support::LogCapture errors(eng::LogLevel::Warning);
  for (const char* p : {"Menu/WinOpisSklep", "Menu/WinTut_ArrowDol", "Menu/WinTut_ArrowLeft",
                        "Menu/WinRateApp", "Menu/WinOpisLang"}) {
    Flow().OtworzOkno(p);
    ASSERT_TRUE(Flow().OknoOtwarte) << p;
    engine.RunFrames(2);
    eng::Transform* ok = Flow().OknoOtwarte->transform().Find("Kont/BtnOk");
    ASSERT_TRUE(ok) << p;
    ok->gameObject().SendMessage("OnClick");
    EXPECT_FALSE(Flow().OknoOtwarte) << p;
    engine.RunFrames(30);
  }
  for (const char* p : {"Interface/Brain", "Interface/Czesc"}) {
    EXPECT_TRUE(engine.resources().LoadPrefab(p)) << p;
  }
  EXPECT_TRUE(errors.lines.empty()) << errors.lines.front();
}

}  // namespace
}  // namespace flow_test
