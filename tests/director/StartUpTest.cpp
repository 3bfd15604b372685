/*
 * Starts the whole game from its main scene and checks which way it goes: a new profile is led
 * through the story into a run, a profile that has seen the story goes to the menu. The tests
 * drive it frame by frame and read the result from the sequence of modes, the save on disk and the
 * input lock. The lock, WczytujeCZekaj, ties the steps together: the story leaves it on, the
 * results clear it, and Escape works only once it is off.
 */
#include <gtest/gtest.h>

#include <memory>

#include "director/Lewel.h"
#include "director/Master.h"
#include "platform/input/Input.h"
#include "platform/tween/Tween.h"
#include "platform/ui/UISystem.h"
#include "player/Player.h"
#include "tests/director/FlowFixture.h"

namespace flow_test {
namespace {

// The fixture holds no engine. Each test makes its own, so one test can launch the game twice over
// the same data folder.
class StartUp : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = FreshDataFolder("startup");
    RunCounters::Register();
  }
  void TearDown() override {
    DataCr::CzekajNaZapisy();  // no save may land in the folder as it goes
    fs::remove_all(dir);
  }

  fs::path dir;
};

TEST_F(StartUp, FirstLaunchPlaysTheStoryIntoARunAndTheNextGoesToTheMenu) {
  {
    // The block ends the first engine before the second starts. What the second launch knows of
    // the first comes from the save in the folder.
    eng::Engine engine;
    engine.scenes().LoadScene("Main");
    EXPECT_EQ(OnDisk(dir).Kroki, 1) << "the defaults are saved as the profile is made";
    ASSERT_TRUE(RunUntil(
        engine, [] { return Flow().Is(State::Gra); }, 600));
    EXPECT_EQ(Modes(), "Reset,Start,NoweIntro,Gra");
    DataCr::PlayerData saved = OnDisk(dir);
    EXPECT_EQ(saved.Kroki, 2) << "one more save, by the story";
    // This saved flag is what sends the second launch to the menu and past the story.
    EXPECT_TRUE(saved.Intro);
    EXPECT_TRUE(Flow().WczytujeCZekaj) << "the story leaves the input lock on for the run";
  }
  RunCounters::Register();
  {
    eng::Engine engine;
    engine.scenes().LoadScene("Main");
    ASSERT_TRUE(RunUntil(
        engine, [] { return Flow().Is(State::MenuGlowne) && !Flow().WczytujeCZekaj; }, 600));
    EXPECT_EQ(Modes(), "Reset,Start,WczytujeScene,MenuGlowne");
    engine.RunFrames(30);
    ASSERT_TRUE(Flow().WczytanyLewel);
    EXPECT_EQ(Flow().WczytanyLewel->ScenName, "0_Z_0");
    EXPECT_TRUE(Flow().MyMenuStart) << "the start buttons are up";
    EXPECT_EQ(OnDisk(dir).Kroki, 2) << "coming to the menu saves nothing";
  }
}

TEST_F(StartUp, SkippingTheStoryReloadsIntoTheMenuWithNoOldTweenLeft) {
  eng::Engine engine;
  engine.scenes().LoadScene("Main");
  ASSERT_TRUE(RunUntil(
      engine, [] { return Flow().Is(State::NoweIntro); }, 60));
  // The reference turns empty once the old object is destroyed, which marks the reload;
  // IntMenager::instance alone could already point to the new one.
  eng::Ref<IntMenager> old = IntMenager::instance;

  // A tween on an object that outlives the reload must still not outlive it.
  eng::GameObject* kept = eng::CreateGameObject("Kept");
  eng::DontDestroyOnLoad(kept);
  // The tween is far longer than the wait below, so if it has stopped by then, the reload stopped
  // it and it did not simply finish.
  eng::TweenHandle lingering = eng::Tween::MoveLocal(kept->transform(), {100, 0, 0}, 60);

  Flow().Btn_Skip(nullptr);
  ASSERT_TRUE(RunUntil(
      engine, [&] { return !old; }, 300))
      << "the main scene reloads";
  EXPECT_FALSE(lingering.IsRunning());
  // The instance is tested first because there may be none for a while during the reload, and
  // Flow() needs one.
  ASSERT_TRUE(RunUntil(
      engine, [] { return IntMenager::instance && Flow().Is(State::MenuGlowne); }, 600));
  // The list of modes runs on across the reload, hence Reset and Start twice.
  EXPECT_EQ(Modes(), "Reset,Start,NoweIntro,Reset,Start,WczytujeScene,MenuGlowne");
}

// The key is down for one frame and up for the next, so two calls in a row count as two separate
// presses.
void Escape(eng::Engine& engine) {
  eng::Input::InjectKeyDown(eng::InputKey::Escape);
  engine.RunFrames(1);
  eng::Input::InjectKeyUp(eng::InputKey::Escape);
  engine.RunFrames(1);
}

// The story leaves the input lock on through the first run, so Escape does nothing
// there, not even behind the pause window; the results clear it, and the next run
// pauses on Escape.
TEST_F(StartUp, EscapeWaitsInTheFirstRunAfterTheStoryAndPausesAfterTheResults) {
  eng::Engine engine;
  engine.scenes().LoadScene("Main");
  ASSERT_TRUE(RunUntil(
      engine, [] { return static_cast<bool>(Flow().OknoOtwarte); }, 1500));
  ASSERT_EQ(Flow().OknoOtwarte->name(), "WinTututorial");
  engine.RunFrames(90);
  eng::UISystem::Click(Flow().OknoOtwarte->transform().Find("Kont/BtnOk")->gameObject());
  engine.RunFrames(10);
  ASSERT_TRUE(Flow().Is(State::Gra));
  ASSERT_TRUE(Flow().WczytujeCZekaj);
  Escape(engine);
  EXPECT_FALSE(Master::instance->Pauza) << "the lock drops the back key";
  Flow().Btn_Pauza();
  Escape(engine);
  EXPECT_TRUE(Flow().Is(State::Gra)) << "nor does it end the run from the pause window";
  Flow().Btn_PauzaOff();

  Master::instance->WyjscieWymuszone = true;
  Master::instance->WyjscieZGry();
  ASSERT_TRUE(RunUntil(
      engine, [] { return !Flow().WczytujeCZekaj && Flow().BtnNext->activeSelf(); }, 600));
  // The results lead on through the store and the tower to the menu. Each step waits for the lock
  // to clear before the next button is pressed.
  Flow().Btn_Next();
  ASSERT_TRUE(RunUntil(
      engine, [] { return Flow().Is(State::Store) && !Flow().WczytujeCZekaj; }, 300));
  Flow().Btn_Wyjdz_Z_Wiezy(nullptr);
  ASSERT_TRUE(RunUntil(
      engine, [] { return Flow().Is(State::MenuGlowne) && !Flow().WczytujeCZekaj; }, 600));
  engine.RunFrames(60);
  Flow().BtnPlayGame(nullptr);
  ASSERT_TRUE(RunUntil(
      engine, [] { return Player::instance && Flow().Is(State::Gra); }, 900));
  Escape(engine);
  EXPECT_TRUE(Master::instance->Pauza) << "the run after the results pauses";
}

}  // namespace
}  // namespace flow_test
