/*
 * Checks that what the windows and the menu ask for by name exists and works, then that the pause
 * window's buttons do their job. The content tests run on a bare engine with a scratch data
 * folder, load templates and sounds, and treat captured error lines as failures. The switch tests
 * open the pause window through the menu flow, click its buttons and compare the profile, the
 * saved file, the audio and the run's state.
 */
#include <gtest/gtest.h>

#include "tests/support/LogCapture.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "director/AudioManager.h"
#include "director/Master.h"
#include "frontend/EfektNapis.h"
#include "frontend/btnMusic.h"
#include "frontend/btnSound.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/Transform.h"
#include "platform/ui/UISystem.h"
#include "tests/director/FlowFixture.h"

namespace flow_test {
namespace {

// Every error line while it lives.
using Errors = test_support::LogCapture;

// Starts with no scene loaded; a test that needs Flow() loads "Main" itself first.
class Content : public ::testing::Test {
 protected:
  void SetUp() override { dir = FreshDataFolder("windows"); }
  void TearDown() override {
    DataCr::CzekajNaZapisy();  // no save may land in the folder as it goes
    fs::remove_all(dir);
  }
  fs::path dir;
  eng::Engine engine;
};

// What a template's object tree holds, by component type.
template <class T>
int CountIn(const eng::GameObject& o) {
  // Counts objects that carry a T, the root included, down the whole tree. Two of the same kind on
  // one object count as one.
  int n = o.GetComponent<T>() ? 1 : 0;
  for (const auto& c : o.children()) n += CountIn<T>(*c);
  return n;
}

TEST_F(Content, EveryTemplateTheWindowsAndMenuAskForLoads) {
  // Made before the scene loads, so errors from loading it fail the test as well.
  Errors errors;
  // The pause window's path comes from the main scene.
  engine.scenes().LoadScene("Main");
  std::vector<std::string> paths = {Flow().OknoPauzaNazwa,      "Menu/WinTakNie",
                                    "Menu/WinTututorial",       "Menu/WinPolitykaP",
                                    Flow().BtnStartPodlogoName, "Interface/EfektNapis"};
  // The empty language name is asked for too: it must also give a logo path that loads.
  for (const char* lang : {"ChineseSimplified", "ChineseTraditional", "Korean", "Japanese", ""}) {
    paths.push_back(IntMenager::LogoDlaJezyka(lang));
  }
  for (const std::string& p : paths) {
    auto prefab = engine.resources().LoadPrefab(p);
    ASSERT_TRUE(prefab) << p;
    eng::GameObject* o = eng::Instantiate(*prefab);
    // Windows opened by name close themselves on "Close".
    if (p.rfind("Menu/Win", 0) == 0 && p != "Menu/WinPolitykaP") {
      // Looked up by name, the way the message that closes a window finds it; a template without
      // the method would fail here rather than when a player tries to close it.
      EXPECT_TRUE(o->HasMethod("Close")) << p;
    }
    eng::Destroy(o);
  }
  // The front line is read only when the check fails, since gtest evaluates the message just then;
  // on an empty list there would be none to read.
  EXPECT_TRUE(errors.lines.empty()) << errors.lines.front();
}

TEST_F(Content, ThePauseWindowHasItsFourButtons) {
  engine.scenes().LoadScene("Main");
  auto prefab = engine.resources().LoadPrefab(Flow().OknoPauzaNazwa);
  ASSERT_TRUE(prefab);
  eng::GameObject* o = eng::Instantiate(*prefab);
  // The two switches are counted anywhere in the tree, so a doubled one fails too; the other two
  // buttons are found by their exact path.
  EXPECT_EQ(CountIn<btnSound>(*o), 1);
  EXPECT_EQ(CountIn<btnMusic>(*o), 1);
  for (const char* path : {"Kont/BtnResume", "Kont/BtnKoniecGry"}) {
    eng::Transform* b = o->transform().Find(path);
    ASSERT_NE(b, nullptr) << path;
    EXPECT_TRUE(b->gameObject().HasMethod("OnClick")) << path;
  }
}

TEST_F(Content, EverySoundTheWindowsButtonsAndCaptionsPlayIsMade) {
  Errors errors;
  auto event = engine.resources().Load<SimpleAudioEvent>("Interface/EfektNapisDzwiek");
  ASSERT_TRUE(event);
  // Four names are fixed here, and the caption's own clips are added from its sound event, so a
  // clip added to the event is tested without a change here.
  std::vector<std::string> names = {"imp_r_4", "Splash", "whoos_small", "whoossmall2"};
  names.insert(names.end(), event->clips.begin(), event->clips.end());
  for (const std::string& n : names) {
    auto clip = eng::AudioSystem::Get().LoadClip(n);
    ASSERT_TRUE(clip) << n;
    EXPECT_GT(clip->Length(), 0.05) << n;
    EXPECT_LT(clip->Length(), 2.0) << n << ": feedback sounds are short";
    // The largest absolute sample: -0.6 and 0.3 give 0.6. It must lie above 0.05, to be heard, and
    // not above full scale, 1.0.
    float peak = 0;
    for (float s : clip->Samples()) peak = std::max(peak, std::fabs(s));
    EXPECT_GT(peak, 0.05f) << n << " is silent";
    EXPECT_LE(peak, 1.0f) << n << " clips";
  }
  EXPECT_TRUE(errors.lines.empty()) << errors.lines.front();
}

// ---- the settings switches of the pause window ----

class Switches : public MenuFlow {
 protected:
  void SetUp() override {
    MenuFlow::SetUp();
    Flow().Btn_Pauza();
    engine.RunFrames(2);
    // Kept apart from OknoOtwarte, which empties when the window closes.
    window = Flow().OknoOtwarte;
    ASSERT_TRUE(window);
  }
  eng::GameObject& Button(const char* path) { return window->transform().Find(path)->gameObject(); }
  eng::Ref<eng::GameObject> window;
};

TEST_F(Switches, MusicOffAndOnAgainRestoresTheMarkAndSavesEachTime) {
  eng::GameObject& b = Button("Kont/BtnMusic");
  eng::GameObject& mark = *b.GetComponent<btnMusic>()->Stop;
  EXPECT_FALSE(mark.activeSelf()) << "music is on: no mark";
  // The profile may have been saved before the test, so the clicks are measured from here: one
  // save each.
  int saves = OnDisk(dir).Kroki;

  eng::UISystem::Click(b);
  EXPECT_TRUE(DataCr::instance->InstDataKlas->MusicOff);
  EXPECT_TRUE(mark.activeSelf());
  EXPECT_FALSE(AudioManager::instance->MusicSource->isPlaying());
  EXPECT_EQ(OnDisk(dir).Kroki, saves + 1);

  eng::UISystem::Click(b);
  EXPECT_FALSE(DataCr::instance->InstDataKlas->MusicOff);
  EXPECT_FALSE(mark.activeSelf());
  // Playing alone is not enough, as a muted source also plays; both are checked.
  EXPECT_TRUE(AudioManager::instance->MusicSource->isPlaying());
  EXPECT_FALSE(AudioManager::instance->MusicSource->mute());
  EXPECT_EQ(OnDisk(dir).Kroki, saves + 2);
  EXPECT_TRUE(OnDisk(dir).MusicOff == false);
}

TEST_F(Switches, SoundOffSilencesTheWholeGame) {
  eng::GameObject& b = Button("Kont/BtnSound");
  eng::UISystem::Click(b);
  EXPECT_TRUE(DataCr::instance->InstDataKlas->AudioOff);
  // The listener's volume scales every source at once, so this one value covers the whole game.
  EXPECT_EQ(eng::AudioSystem::Get().listenerVolume(), 0);
  EXPECT_TRUE(b.GetComponent<btnSound>()->Stop->activeSelf());
  EXPECT_TRUE(OnDisk(dir).AudioOff);
  eng::UISystem::Click(b);
  EXPECT_EQ(eng::AudioSystem::Get().listenerVolume(), 1);
}

TEST_F(Switches, EndingTheRunFromThePauseWindowSkipsAHeldRevive) {
  Flow().SetMyState(State::Gra);
  engine.RunFrames(2);
  // A revive in stock could otherwise bring the dragon back; ending by choice must reach KoniecGry
  // and leave the count at 1.
  Master::instance->ReviveLiczba = 1;
  eng::UISystem::Click(Button("Kont/BtnKoniecGry"));
  EXPECT_TRUE(Flow().Is(State::KoniecGry));
  EXPECT_FALSE(Master::instance->Pauza);
  EXPECT_FALSE(Flow().OknoOtwarte);
  EXPECT_EQ(Master::instance->ReviveLiczba, 1);
}

}  // namespace
}  // namespace flow_test
