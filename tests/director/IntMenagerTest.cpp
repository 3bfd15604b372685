/*
 * Checks how the game's mode answers direct requests, the back key, swipes and the store's
 * buttons, and what happens on the way. The tests work on one live flow object, reached through
 * Flow(), and on the counters in Master::instance, so what a test sets is seen by the whole
 * running game. The table-driven cases write MyStateT directly, which puts a mode in place without
 * the work SetMyState does, then give one input and compare the result. Injected input only counts
 * once frames are run, so the order is inject, run, compare.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "director/Master.h"
#include "frontend/OknoTakNie.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/text/Localization.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "tests/director/FlowFixture.h"

namespace flow_test {
namespace {

Master& Hub() { return *Master::instance; }

// Log lines that contain `needle`, for as long as it lives.
class LogCount {
 public:
  // The sink captures this, so the object must stay where it was built: a moved or copied counter
  // would leave the log calling the old address. While it is in place, lines go to the counter and
  // are not passed on to the sink it replaced.
  explicit LogCount(std::string needle) : needle_(std::move(needle)) {
    previous_ = eng::Log::SetSink([this](eng::LogLevel, std::string_view line) {
      if (line.find(needle_) != std::string_view::npos) ++count;
    });
  }
  // Puts the replaced sink back, so counters that overlap must end in the reverse order of their
  // start.
  ~LogCount() { eng::Log::SetSink(previous_); }
  int count = 0;

 private:
  std::string needle_;
  eng::Log::Sink previous_;
};

using Setter = MenuFlow;

TEST_F(Setter, TheCurrentModeAgainStartsNothingNotEvenARun) {
  Flow().SetMyState(State::Gra);
  Flow().SetMyState(State::Gra);
  engine.RunFrames(2);
  // Each run start would leave its own root of this name, so the count shows how often a run was
  // started, which the mode alone could not.
  EXPECT_EQ(CountRoots("DoSkasowania"), 1) << "a second run start for the same mode";

  // Reset is stored and starts nothing (the start-up sequence would move the camera).
  Flow().AnimujeKamere = false;
  // The flag is cleared by hand first, so finding it still false after two frames shows that the
  // start-up sequence did not begin.
  Flow().SetMyState(State::Reset);
  engine.RunFrames(2);
  EXPECT_EQ(Flow().MyStateT, 0);
  EXPECT_FALSE(Flow().AnimujeKamere);
}

TEST_F(Setter, OnlyLeavingTheResultsAsksTheAdService) {
  // The request is seen only through its log line, so rewording that line breaks this test without
  // any change in behaviour.
  LogCount asked("CzyMozeBycInterstitial");
  Flow().SetMyState(State::KoniecGry);
  Flow().SetMyState(State::KoniecGry);
  // Neither entering the results nor asking for them again may count; the one request comes with
  // the step out to the store.
  EXPECT_EQ(asked.count, 0);
  Flow().SetMyState(State::Store);
  EXPECT_EQ(asked.count, 1);
  EXPECT_TRUE(Flow().Is(State::Store)) << "the mode changes although no ad is ready";
}

// The rows fill the fields by position. Because expectMode has no default, lock, paused and window
// must be written out in each row, while the fields after it may be left off and then mean no
// pause, no window and no forced end.
struct BackCase {
  const char* name;
  State mode;
  bool lock = false;
  bool paused = false;
  bool window = false;
  State expectMode;
  bool expectPaused = false;
  bool expectWindow = false;
  bool expectForced = false;
  const char* modesTail = nullptr;  // the modes passed on the way
};

// Lets gtest print a failing row by its name instead of as raw bytes.
std::ostream& operator<<(std::ostream& o, const BackCase& c) { return o << c.name; }

class BackKey : public MenuFlow, public ::testing::WithParamInterface<BackCase> {};

TEST_P(BackKey, FollowsTheFirstRuleThatApplies) {
  const BackCase& c = GetParam();
  if (c.window) Flow().OtworzOkno("Menu/WinTakNie");
  Flow().MyStateT = static_cast<int>(c.mode);
  Flow().WczytujeCZekaj = c.lock;
  Hub().Pauza = c.paused;
  Hub().ReviveLiczba = 1;  // a held revive never saves a forced end

  Flow().ExitAndroid();

  EXPECT_EQ(Flow().MyStateT, static_cast<int>(c.expectMode));
  EXPECT_EQ(Hub().Pauza, c.expectPaused);
  EXPECT_EQ(static_cast<bool>(Flow().OknoOtwarte), c.expectWindow);
  EXPECT_EQ(Hub().WyjscieWymuszone, c.expectForced);
  // Only rows that pass through several modes set this; the end mode alone would not show that
  // Wyjscie_Z_wiezy came before WczytujeScene.
  if (c.modesTail) {
    EXPECT_TRUE(ModesEndWith(c.modesTail)) << Modes();
  }
}

// The rows show which rule wins when several could apply. An open window is closed before the mode
// is looked at: the menu with a window stays in the menu and asks nothing. A run takes two
// presses, the first giving Pauza and a window, the second, with Pauza already true, ending in
// KoniecGry with WyjscieWymuszone set.
INSTANTIATE_TEST_SUITE_P(
    Rules, BackKey,
    ::testing::Values(
        BackCase{"LockDropsIt", State::Gra, true, false, false, State::Gra},
        BackCase{"StoreClosesItsWindow", State::Store, false, true, true, State::Store},
        BackCase{"MenuAsksToQuit", State::MenuGlowne, false, false, false, State::MenuGlowne, false,
                 true},
        BackCase{"MenuWithAWindowOnlyClosesIt", State::MenuGlowne, false, false, true,
                 State::MenuGlowne},
        BackCase{"RunPausesFirst", State::Gra, false, false, false, State::Gra, true, true},
        BackCase{"PausedRunEndsForced", State::Gra, false, true, false, State::KoniecGry, false,
                 false, true},
        BackCase{"ResultsGoToTheStore", State::KoniecGry, false, true, false, State::Store},
        BackCase{"SettingsGoBack", State::Setings, false, true, false, State::MenuGlowne},
        // Leaving the store goes on at once to loading the menu castle.
        BackCase{"StoreFromMenuLeaves", State::StoreFromOutSide, false, false, false,
                 State::WczytujeScene, false, false, false, "Wyjscie_Z_wiezy,WczytujeScene"},
        BackCase{"StoreLeaves", State::Store, false, false, false, State::WczytujeScene, false,
                 false, false, "Wyjscie_Z_wiezy,WczytujeScene"},
        BackCase{"StartIgnoresIt", State::Start, false, false, false, State::Start},
        BackCase{"LoadingIgnoresIt", State::WczytujeScene, false, false, false,
                 State::WczytujeScene}),
    [](const auto& row) { return std::string(row.param.name); });

using QuitQuestion = MenuFlow;

TEST_F(QuitQuestion, TheBackKeyAsksAndYesQuitsNoCloses) {
  // This goes in as a real key press, to prove that the key is wired to the flow; the second
  // question further down calls ExitAndroid directly.
  eng::Input::InjectKeyDown(eng::InputKey::Escape);
  engine.RunFrames(1);
  eng::Input::InjectKeyUp(eng::InputKey::Escape);
  engine.RunFrames(2);  // the released key, then the frame the question is filled in

  OknoTakNie* okno = OknoTakNie::instance;
  ASSERT_NE(okno, nullptr);
  EXPECT_EQ(okno->Tytul->text(), eng::Localization::Get("AreYouSure"));
  EXPECT_EQ(okno->Opis->text(), eng::Localization::Get("AreYouSure2"));

  okno->BtnNie->Click();
  // OknoOtwarte is cleared within the click itself, while the window object lives on for some
  // frames, hence the 30 frames before its instance is expected to be null.
  EXPECT_FALSE(Flow().OknoOtwarte);
  EXPECT_FALSE(eng::Application::quitRequested());
  engine.RunFrames(30);
  EXPECT_EQ(OknoTakNie::instance, nullptr) << "the window destroys itself once closed";

  Flow().ExitAndroid();
  engine.RunFrames(1);
  ASSERT_NE(OknoTakNie::instance, nullptr);
  OknoTakNie::instance->BtnTak->Click();
  // Quitting is only recorded as a request, so the test can go on and read it.
  EXPECT_TRUE(eng::Application::quitRequested());
}

struct SwipeCase {
  const char* name;
  State mode;
  float dx;
  State expect;
};

std::ostream& operator<<(std::ostream& o, const SwipeCase& c) { return o << c.name; }

class MenuSwipe : public MenuFlow, public ::testing::WithParamInterface<SwipeCase> {};

TEST_P(MenuSwipe, ActsOnlyInItsMode) {
  const SwipeCase& c = GetParam();
  Flow().MyStateT = static_cast<int>(c.mode);
  eng::Vec2 from{640, 80};  // below the menu's buttons
  eng::Input::InjectDown(from);
  // Press, move and release each get a frame of their own, so the game sees a drag over time and
  // not three events at once.
  engine.RunFrames(1);
  eng::Input::InjectMove({from.x + c.dx, from.y});
  engine.RunFrames(1);
  eng::Input::InjectUp({from.x + c.dx, from.y});
  engine.RunFrames(1);
  EXPECT_EQ(Flow().MyStateT, static_cast<int>(c.expect));
}

// Each direction is tried in the mode where it acts and in one where it must not. For example, 300
// to the right starts at x 640 and ends at 940, which opens the settings from the menu but leaves
// a run alone.
INSTANTIATE_TEST_SUITE_P(
    Directions, MenuSwipe,
    ::testing::Values(SwipeCase{"RightInMenuOpensSettings", State::MenuGlowne, 300, State::Setings},
                      SwipeCase{"LeftInMenu", State::MenuGlowne, -300, State::MenuGlowne},
                      SwipeCase{"LeftInSettingsGoesBack", State::Setings, -300, State::MenuGlowne},
                      SwipeCase{"RightInSettings", State::Setings, 300, State::Setings},
                      SwipeCase{"RightInARun", State::Gra, 300, State::Gra},
                      SwipeCase{"LeftInTheStore", State::StoreFromOutSide, -300,
                                State::StoreFromOutSide}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(MenuFlow, ARunStopsListeningForSwipes) {
  Flow().SetMyState(State::Gra);
  engine.RunFrames(2);
  // The same right swipe opens the settings from a menu that never left for a run. Here the mode
  // is right and the swipe still does nothing, so it is the listening that ended and not a mode
  // check that failed.
  Flow().MyStateT = static_cast<int>(State::MenuGlowne);  // as if the mode came back alone
  eng::Input::InjectDown({640, 80});
  engine.RunFrames(1);
  eng::Input::InjectMove({940, 80});
  engine.RunFrames(1);
  eng::Input::InjectUp({940, 80});
  engine.RunFrames(1);
  EXPECT_TRUE(Flow().Is(State::MenuGlowne));
}

struct LockCase {
  const char* name;
  bool play;  // the store's play button, else its exit button
  bool lock;
};

std::ostream& operator<<(std::ostream& o, const LockCase& c) { return o << c.name; }

class StoreButtons : public MenuFlow, public ::testing::WithParamInterface<LockCase> {};

TEST_P(StoreButtons, AreDroppedWhileTheInputLockIsOn) {
  const LockCase& c = GetParam();
  Flow().MyStateT = static_cast<int>(State::Store);
  Flow().WczytujeCZekaj = c.lock;
  eng::GameObject* button = eng::CreateGameObject("Button");
  if (c.play) {
    Flow().BtnPlayFromMenu(button);
  } else {
    Flow().Btn_Wyjdz_Z_Wiezy(button);
  }
  if (c.lock) {
    EXPECT_TRUE(Flow().Is(State::Store));
  } else {
    EXPECT_TRUE(ModesEndWith("Wyjscie_Z_wiezy,WczytujeScene")) << Modes();
  }
  // The mark to start a run at once belongs to the play button alone, and a press dropped by the
  // lock must not leave it behind for later.
  EXPECT_EQ(Flow().WlaczOdrazuGre, c.play && !c.lock);
  EXPECT_EQ(button->activeSelf(), c.lock) << "a pressed button hides; a dropped one stays";
}

INSTANTIATE_TEST_SUITE_P(Lock, StoreButtons,
                         ::testing::Values(LockCase{"PlayLocked", true, true},
                                           LockCase{"PlayFree", true, false},
                                           LockCase{"ExitLocked", false, true},
                                           LockCase{"ExitFree", false, false}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(MenuFlow, ThePlayButtonWithoutAButtonStillStartsARun) {
  // The button is only there to be hidden, so null must be accepted and the mode must still
  // change.
  Flow().BtnPlayGame(nullptr);
  EXPECT_TRUE(Flow().Is(State::Gra));
}

TEST_F(MenuFlow, TheStoresPlayButtonRunsStraightFromTheMenu) {
  Flow().MyStateT = static_cast<int>(State::Store);
  Flow().BtnPlayFromMenu(nullptr);
  ASSERT_TRUE(RunUntil(
      engine, [] { return Flow().Is(State::Gra); }, 300));
  // The mark is used up by the run it starts; left on, it would send the next return to the menu
  // straight into another run.
  EXPECT_FALSE(Flow().WlaczOdrazuGre);
}

}  // namespace
}  // namespace flow_test
