/*
 * Drives the flow object through its pop-up windows, pause, fades, camera presets and menu
 * widgets, and checks what each call leaves behind. A test calls a method on Flow(), steps the
 * engine by a number of frames, then reads the result from the flow, the hub or the follow camera,
 * which are shared through global access. Some effects show at once, such as an emptied window
 * slot, while closing, fading and the return of full speed take frames. The waits assume 60 frames
 * a second and add a few to spare.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "director/Lewel.h"
#include "director/Master.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/FollowCamera2D.h"
#include "platform/ui/UISprite.h"
#include "platform/ui/UISystem.h"
#include "player/Dragon.h"
#include "tests/director/FlowFixture.h"

namespace flow_test {
namespace {

// Neither helper checks for null, so both may be called only once the fixture has the hub running
// and its ProKam set.
Master& Hub() { return *Master::instance; }
eng::FollowCamera2D& Cam() { return *Hub().ProKam; }

// Windows under the pop-up panel that are not on their way out.
int WindowsUp() {
  int n = 0;
  eng::Transform& panel = *Flow().PanelDlaWin;
  for (int i = 0; i < panel.childCount(); ++i) {
    // A closed window stays a child of the panel until it is really destroyed, so childCount alone
    // would still count it.
    if (!panel.GetChild(i)->gameObject().destroyRequested()) ++n;
  }
  return n;
}

// The layer is shared by the pop-up windows, the fade cover and the privacy window, so it may go
// only when none of them needs it.
bool LayerShown() { return Flow().UI_Root_Win->activeSelf(); }

using Windows = MenuFlow;

TEST_F(Windows, ASecondRequestOnlyClosesTheOpenWindowAndAThirdOpensIt) {
  Flow().OtworzOkno("Menu/WinTakNie");
  ASSERT_TRUE(Flow().OknoOtwarte);
  eng::Transform& first = Flow().OknoOtwarte->transform();
  EXPECT_EQ(first.parent(), Flow().PanelDlaWin.get());
  EXPECT_EQ(first.localPosition(), eng::Vec3(0, 0, 0));
  EXPECT_EQ(first.localScale(), eng::Vec3(1, 1, 1));
  EXPECT_TRUE(LayerShown());

  Flow().OtworzOkno("Menu/WinTututorial");
  // The request is used up by closing the first window and is not remembered. The slot empties at
  // once, while the window itself takes some frames to go.
  EXPECT_FALSE(Flow().OknoOtwarte) << "a second window opened over the first";
  engine.RunFrames(30);
  EXPECT_EQ(WindowsUp(), 0) << "the first window closes itself";
  EXPECT_FALSE(LayerShown());

  // The same call now finds the slot empty and therefore opens the window.
  Flow().OtworzOkno("Menu/WinTututorial");
  ASSERT_TRUE(Flow().OknoOtwarte);
  EXPECT_EQ(Flow().OknoOtwarte->name(), "WinTututorial");
  EXPECT_EQ(WindowsUp(), 1);
}

TEST_F(Windows, OneOpenedWhileTheLastStillClosesKeepsTheLayerShown) {
  Flow().OtworzOkno("Menu/WinTakNie");
  engine.RunFrames(5);
  // Closing empties the slot at once, so the next request opens instead of closing. The first
  // window then finishes while the second is up, and its end must not take the layer along.
  Flow().ZamknijOkno();
  Flow().OtworzOkno("Menu/WinTututorial");
  engine.RunFrames(30);
  EXPECT_EQ(WindowsUp(), 1);
  EXPECT_TRUE(LayerShown()) << "the closed window hid the layer of the open one";
}

// ---- pause ----

class Pause : public MenuFlow {
 protected:
  // The base set-up comes first because it provides the flow used here. The dragon starts out
  // diving so that a test can see unpausing let the dive go.
  void SetUp() override {
    MenuFlow::SetUp();
    Flow().SetMyState(State::Gra);
    engine.RunFrames(2);
    dragon = eng::CreateGameObject("Smok")->AddComponent<Dragon>();
    dragon->SetNurkuj(true);
  }
  eng::Ref<Dragon> dragon;
};

TEST_F(Pause, FreezesGameTimeBehindThePauseWindowAndUnpausingRunsAtFullSpeedAgain) {
  Flow().Btn_Pauza();
  EXPECT_TRUE(Hub().Pauza);
  ASSERT_TRUE(Flow().OknoOtwarte);
  EXPECT_EQ(Flow().OknoOtwarte->name(), "WinPauza");

  // Gives the slowdown three seconds to settle before measuring. At a factor below 0.001, the 60
  // frames after it add less than 0.001 s of game time, within the 0.002 allowed.
  engine.RunFrames(180);
  double before = eng::Time::time();
  engine.RunFrames(60);
  EXPECT_LT(eng::Time::time() - before, 0.002) << "a second of real time while paused";
  EXPECT_LT(eng::Time::timeScale(), 0.001f);

  Flow().Btn_PauzaOff();
  EXPECT_FALSE(Hub().Pauza);
  EXPECT_FALSE(Flow().OknoOtwarte);
  EXPECT_FALSE(dragon->Nurkuj()) << "a dive held through the pause is let go";
  // Compares exactly: the factor has to land on 1, not just come close, or the game would stay
  // slightly slow after each pause.
  ASSERT_TRUE(RunUntil(
      engine, [] { return eng::Time::timeScale() == 1.0f; }, 120))
      << "time factor stuck at " << eng::Time::timeScale();
  // The physics step must be back at its full-speed value too, not only the time factor.
  EXPECT_FLOAT_EQ(eng::Time::fixedDeltaTime(), 0.02f);
  engine.RunFrames(30);
  EXPECT_EQ(WindowsUp(), 0);
}

TEST_F(Pause, UnpausingWhenNotPausedStillRestoresFullSpeedAndClosesTheWindow) {
  // Slows time without setting Pauza, so the flag cannot be what makes Btn_PauzaOff restore the
  // speed.
  Hub().SlowMooo(0.3f, 0.01f);
  engine.RunFrames(5);
  ASSERT_NEAR(eng::Time::timeScale(), 0.3f, 1e-3f);
  Flow().OtworzOkno("Menu/WinTakNie");
  Flow().Btn_PauzaOff();
  EXPECT_FALSE(Flow().OknoOtwarte);
  EXPECT_TRUE(RunUntil(
      engine, [] { return eng::Time::timeScale() == 1.0f; }, 60));
}

TEST_F(Pause, JesliPauzaActsOnlyWhenPaused) {
  // A window is opened without pausing, so that a call which ignored the flag would be caught
  // closing it.
  Flow().OtworzOkno("Menu/WinTakNie");
  Flow().JesliPauza();
  EXPECT_TRUE(Flow().OknoOtwarte) << "not paused: nothing happens";
  Flow().ZamknijOkno();
  engine.RunFrames(30);

  Flow().Btn_Pauza();
  Flow().JesliPauza();
  EXPECT_FALSE(Hub().Pauza);
  EXPECT_FALSE(Flow().OknoOtwarte);
}

TEST_F(Pause, TheFirstRunTutorialClosesAndUnpausesWithItsButton) {
  // The pause is set by hand because Btn_Pauza would open its own window, and the request for the
  // tutorial would then only close that one.
  Hub().Pauza = true;
  Hub().SlowMooo(0.001f, 0.1f);
  Flow().OtworzOkno("Menu/WinTututorial");
  engine.RunFrames(90);
  eng::Transform* ok = Flow().OknoOtwarte->transform().Find("Kont/BtnOk");
  ASSERT_NE(ok, nullptr);
  // Goes through the interface's click handling, so the button's wiring is tested along with the
  // unpausing.
  eng::UISystem::Click(ok->gameObject());
  EXPECT_FALSE(Hub().Pauza);
  EXPECT_FALSE(Flow().OknoOtwarte);
  EXPECT_TRUE(RunUntil(
      engine, [] { return eng::Time::timeScale() == 1.0f; }, 120));
}

// ---- fades ----

TEST_F(Pause, FadesToBlackAndBackRunOnRealTimeWhilePaused) {
  Flow().Btn_Pauza();
  engine.RunFrames(60);  // time has nearly stopped

  Flow().Zciemnianie(1);
  EXPECT_FLOAT_EQ(Flow().AlphaZaslepki(), 0);
  // 32 frames are about 0.53 s of real time. On game time, nearly stopped here, the cover would
  // hardly have begun to darken.
  engine.RunFrames(32);  // 0.5 s and a frame
  EXPECT_FLOAT_EQ(Flow().AlphaZaslepki(), 1) << "the fade out stalled under pause";
  EXPECT_FLOAT_EQ(Flow().Zaslepka->color.a, 1);
  EXPECT_EQ(Flow().Zaslepka->color.r, 0);

  Flow().Rozjasnianie();
  engine.RunFrames(62);
  EXPECT_FLOAT_EQ(Flow().AlphaZaslepki(), 0) << "the fade in stalled under pause";
  // The end of a fade in hides the layer only if no window is using it.
  EXPECT_TRUE(LayerShown()) << "the pause window is still open";

  Flow().Btn_PauzaOff();
  engine.RunFrames(30);
  EXPECT_FALSE(LayerShown()) << "the closed window leaves nothing on the layer";
}

TEST_F(Windows, AFadeInWithNoWindowHidesTheLayerWhenItEnds) {
  Flow().Rozjasnianie();
  EXPECT_TRUE(LayerShown());
  EXPECT_FLOAT_EQ(Flow().AlphaZaslepki(), 1);
  engine.RunFrames(30);
  // Half of the one-second fade has passed, so alpha is about 0.5; the tolerance of 0.05 is worth
  // three frames.
  EXPECT_NEAR(Flow().AlphaZaslepki(), 0.5f, 0.05f) << "linear over one second";
  engine.RunFrames(32);
  EXPECT_FALSE(LayerShown());
}

// ---- the privacy window ----

TEST_F(Windows, ThePrivacyWindowPausesUntilAcceptedAndSurvivesAFadeIn) {
  Flow().OknoPrywatP();
  Flow().OknoPrywatP();  // asked twice: still one window the accept button can remove
  ASSERT_TRUE(Flow().OknoPolitPryw);
  eng::Transform& panel = *Flow().PanelDlaWinPolitykaP;
  EXPECT_EQ(panel.childCount(), 1);
  EXPECT_TRUE(panel.gameObject().activeSelf());
  EXPECT_FALSE(Flow().Zaslepka->gameObject().activeSelf());
  EXPECT_TRUE(Hub().Pauza);
  EXPECT_FALSE(Flow().OknoOtwarte) << "it does not take the pop-up slot";

  Flow().Rozjasnianie();
  // Runs past the one-second fade, because it is the fade's end that could hide the layer.
  engine.RunFrames(70);
  EXPECT_TRUE(LayerShown()) << "the fade in hid the privacy window";
  EXPECT_LT(eng::Time::timeScale(), 0.01f);

  eng::Transform* accept = Flow().OknoPolitPryw->transform().Find("Kont/AkcceptBtn");
  ASSERT_NE(accept, nullptr);
  eng::UISystem::Click(accept->gameObject());
  EXPECT_FALSE(Hub().Pauza);
  EXPECT_FALSE(panel.gameObject().activeSelf());
  EXPECT_TRUE(Flow().Zaslepka->gameObject().activeSelf());
  // Accepting brings the cover back fully opaque, ready for a later fade in to start from black.
  EXPECT_FLOAT_EQ(Flow().AlphaZaslepki(), 1);
  // Destruction is carried out later in the frame, so the reference empties only after one has
  // run.
  engine.RunFrames(1);
  EXPECT_FALSE(Flow().OknoPolitPryw);
  EXPECT_TRUE(RunUntil(
      engine, [] { return eng::Time::timeScale() == 1.0f; }, 120));
}

// ---- camera presets ----

struct TargetWant {
  const char* who;  // "helper", "dragon" or "object"
  float h, v, blend;
};

// One row of the preset table. A negative value means that the preset must leave alone what the
// test set beforehand.
struct PresetCase {
  const char* name;
  std::function<void(IntMenager&, eng::Transform&)> apply;
  int centruje;            // 1, 0, or -1 for unchanged
  const char* oldTargets;  // "fade": removed over 1 s; "gone"; "kept"
  float offX, offY, smoothH, smoothV;
  int zoomToFit;  // 1, 0, or -1 for unchanged
  std::vector<TargetWant> targets;
  float size;  // < 0: unchanged
  // How long the size change takes; the test waits this long before it checks the real size.
  float sizeSeconds;
};

// Lets the test library print a row by its name in failure messages instead of dumping its bytes.
std::ostream& operator<<(std::ostream& o, const PresetCase& c) { return o << c.name; }

class CameraPreset : public MenuFlow, public ::testing::WithParamInterface<PresetCase> {};

TEST_P(CameraPreset, SetsItsTargetsOffsetsSmoothingAndSize) {
  const PresetCase& c = GetParam();
  eng::Transform& old = *Hub().KameraCel;
  eng::Transform& helper = *Hub().PomocnikPlayera;
  eng::Transform& dragon = eng::CreateGameObject("Smok")->AddComponent<Dragon>()->transform();
  eng::Transform& object = eng::CreateGameObject("Cel")->transform();
  // Starts from one known target and from values that no row expects as a change, such as offsets
  // of 0.25 and a size of 4.5. A preset that forgets to set one of them is then caught.
  Cam().RemoveAllCameraTargets();
  Cam().AddCameraTarget(&old);
  Cam().zoomToFit = true;
  Cam().UpdateScreenSize(4.5f);
  Cam().offsetX = Cam().offsetY = 0.25f;
  Flow().Centruje = true;

  c.apply(Flow(), object);

  EXPECT_EQ(Flow().Centruje, c.centruje != 0) << "-1 leaves it set";
  EXPECT_FLOAT_EQ(Cam().offsetX, c.offX);
  EXPECT_FLOAT_EQ(Cam().offsetY, c.offY);
  EXPECT_FLOAT_EQ(Cam().horizontalFollowSmoothness, c.smoothH);
  EXPECT_FLOAT_EQ(Cam().verticalFollowSmoothness, c.smoothV);
  // For -1 the expected value is the true set above; otherwise 1 stands for true and 0 for false.
  EXPECT_EQ(Cam().zoomToFit, c.zoomToFit < 0 ? true : c.zoomToFit == 1);

  const eng::CameraTarget* was = Cam().GetCameraTarget(&old);
  std::string old_ = c.oldTargets;
  if (old_ == "gone") {
    EXPECT_EQ(was, nullptr);
  } else if (old_ == "kept") {
    EXPECT_TRUE(was && !was->removing);
  } else {
    // A fading target is still listed but marked as removing, whereas one removed at once can no
    // longer be found.
    ASSERT_NE(was, nullptr);
    EXPECT_TRUE(was->removing);
    EXPECT_FLOAT_EQ(was->blendDuration, 1);
  }

  int following = 0;
  for (const auto& t : Cam().cameraTargets()) following += t.removing ? 0 : 1;
  // Targets on their way out are not counted, and a kept old one adds 1. The Game row expects 2 +
  // 0 and MenuLook 0 + 1.
  int expected = static_cast<int>(c.targets.size()) + (old_ == "kept");
  EXPECT_EQ(following, expected);
  for (const TargetWant& w : c.targets) {
    std::string who = w.who;
    eng::Transform* t = who == "helper" ? &helper : who == "dragon" ? &dragon : &object;
    const eng::CameraTarget* got = Cam().GetCameraTarget(t);
    ASSERT_NE(got, nullptr) << who;
    EXPECT_FALSE(got->removing) << who;
    EXPECT_FLOAT_EQ(got->horizontalInfluence, w.h) << who;
    EXPECT_FLOAT_EQ(got->verticalInfluence, w.v) << who;
    EXPECT_FLOAT_EQ(got->blendDuration, w.blend) << who;
  }

  float size = c.size < 0 ? 4.5f : c.size;
  // The wanted size changes at once, the real one over sizeSeconds. For the Game row the wait is
  // 0.6 * 60 + 2 = 38 frames.
  EXPECT_FLOAT_EQ(Cam().targetScreenSize(), size);
  engine.RunFrames(static_cast<int>(c.sizeSeconds * 60) + 2);
  EXPECT_FLOAT_EQ(Cam().screenSize(), size);
}

// The values follow the order of the fields in PresetCase. The last function turns the row's name
// into part of the test's name, so names must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Presets, CameraPreset,
    ::testing::Values(
        PresetCase{"Game",
                   [](IntMenager& f, eng::Transform&) { f.UstawienieKameryWGrzeStandarodwe(); },
                   0,
                   "fade",
                   0.5f,
                   0,
                   0.5f,
                   0.2f,
                   1,
                   {{"helper", 0.6f, 0.7f, 1}, {"dragon", 1, 0.9f, 1}},
                   11,
                   0.6f},
        PresetCase{"Menu",
                   [](IntMenager& f, eng::Transform&) { f.UstawienieKameryWMenuStandarodwe(); },
                   0,
                   "gone",
                   0,
                   0,
                   0.01f,
                   0.02f,
                   0,
                   {},
                   6,
                   0.1f},
        PresetCase{"CloseUp",
                   [](IntMenager& f, eng::Transform& o) { f.CentrujKamereNa(0.4f, &o, 3.5f); },
                   1,
                   "gone",
                   0,
                   0,
                   0.05f,
                   0.05f,
                   -1,
                   {{"object", 1, 1, 0.4f}},
                   3.5f,
                   0.1f},
        PresetCase{"MenuLook",
                   [](IntMenager& f, eng::Transform&) { f.UstawKamereWMenu(); },
                   -1,
                   "kept",
                   0,
                   0,
                   0.1f,
                   0.1f,
                   -1,
                   {},
                   -1,
                   0}),
    [](const auto& row) { return std::string(row.param.name); });

// ---- menu widgets ----

TEST(LogoTemplates, FollowTheLanguageWithEnglishForAnyOther) {
  EXPECT_STREQ(IntMenager::LogoDlaJezyka("ChineseSimplified"), "Loga/Logo_cn_Simp");
  EXPECT_STREQ(IntMenager::LogoDlaJezyka("ChineseTraditional"), "Loga/Logo_cn_Trad");
  EXPECT_STREQ(IntMenager::LogoDlaJezyka("Korean"), "Loga/Logo_Korea");
  EXPECT_STREQ(IntMenager::LogoDlaJezyka("Japanese"), "Loga/Logo-JPN");
  EXPECT_STREQ(IntMenager::LogoDlaJezyka("Polish"), "Loga/logo-En");
  EXPECT_STREQ(IntMenager::LogoDlaJezyka(""), "Loga/logo-En");
}

TEST_F(Windows, TheLogoIsReplacedInPlaceAndWithoutOneNothingHappens) {
  ASSERT_TRUE(Flow().LogoDragon);
  // This reference follows the old logo itself and turns empty when it is destroyed, after the
  // flow's own field already points to the new one.
  eng::Ref<eng::Transform> old = Flow().LogoDragon;
  eng::Transform* parent = old->parent();
  eng::Vec3 at = old->position();
  // A scale other than 1 shows whether the new logo takes over the old one's scale or keeps its
  // template's.
  old->SetLocalScale({0.5f, 0.5f, 1});

  eng::Transform* logo = Flow().SprawdzLogo();
  ASSERT_NE(logo, nullptr);
  EXPECT_NE(logo, old.get());
  EXPECT_EQ(logo, Flow().LogoDragon.get());
  EXPECT_EQ(logo->parent(), parent);
  EXPECT_EQ(logo->position(), at);
  EXPECT_EQ(logo->localScale(), eng::Vec3(0.5f, 0.5f, 1));
  EXPECT_EQ(logo->gameObject().name(), "logo-En");
  engine.RunFrames(1);
  EXPECT_FALSE(old) << "the old logo is destroyed";

  Flow().LogoDragon = nullptr;
  EXPECT_EQ(Flow().SprawdzLogo(), nullptr);
}

TEST_F(Windows, HidingTheStartButtonsLiftsTheLogoAwayAndRemovesThem) {
  ASSERT_TRUE(Flow().MyMenuStart);
  // Held apart from the flow's field, so that clearing the field without destroying the buttons
  // would be noticed.
  eng::Ref<eng::GameObject> buttons = Flow().MyMenuStart;
  Flow().SchowajMenuStart();
  engine.RunFrames(32);
  EXPECT_FALSE(Flow().MyMenuStart);
  EXPECT_FALSE(buttons);
  EXPECT_FALSE(Flow().LogoDragon->gameObject().activeSelf());
  EXPECT_EQ(Flow().LogoDragon->localPosition(), eng::Vec3(0, 20, 0));

  Flow().WlaczMenuStart();
  ASSERT_TRUE(Flow().MyMenuStart);
  EXPECT_TRUE(Flow().LogoDragon->gameObject().activeSelf());
  // The logo starts 4 above its place and comes down to 0, which the check after 125 frames, about
  // two seconds, finds finished.
  EXPECT_EQ(Flow().LogoDragon->localPosition(), eng::Vec3(0, 4, 0));
  engine.RunFrames(125);
  EXPECT_EQ(Flow().LogoDragon->localPosition(), eng::Vec3(0, 0, 0));
  EXPECT_EQ(Flow().MyMenuStart->transform().localScale(), eng::Vec3(1, 1, 1));
}

TEST_F(Windows, TheResultsButtonsSlideInAndOutAndHide) {
  Flow().BtnExitMenu = eng::CreateGameObject("BtnExitMenu");
  Flow().BtnPlayFromStore = eng::CreateGameObject("BtnPlayFromStore");
  // Both start hidden, so being active afterwards can only come from WlaczBtnWInt.
  Flow().BtnExitMenu->SetActive(false);
  Flow().BtnPlayFromStore->SetActive(false);
  Flow().WlaczBtnWInt();
  EXPECT_TRUE(Flow().BtnExitMenu->activeSelf() && Flow().BtnPlayFromStore->activeSelf());
  // The two buttons mirror each other: this one slides from -200 to 92, the other ends at -92 and
  // leaves towards 200.
  EXPECT_EQ(Flow().BtnExitMenu->transform().localPosition(), eng::Vec3(-200, -299, 0));
  engine.RunFrames(92);
  EXPECT_EQ(Flow().BtnExitMenu->transform().localPosition(), eng::Vec3(92, -299, 0));
  EXPECT_EQ(Flow().BtnPlayFromStore->transform().localPosition(), eng::Vec3(-92, -299, 0));

  Flow().ZamknijBtnWInt();
  engine.RunFrames(32);
  EXPECT_EQ(Flow().BtnExitMenu->transform().localPosition(), eng::Vec3(-200, -299, 0));
  EXPECT_EQ(Flow().BtnPlayFromStore->transform().localPosition(), eng::Vec3(200, -299, 0));
  EXPECT_FALSE(Flow().BtnExitMenu->activeSelf() || Flow().BtnPlayFromStore->activeSelf());
}

TEST_F(Windows, AMenuButtonsFeedbackLandsWhereTheButtonIsOnTheWorldScreen) {
  eng::Camera& world = *Hub().WorldKameraREal;
  // A widget at the interface's centre, and one a quarter of the screen to the right.
  for (float x : {0.0f, 320.0f}) {
    eng::GameObject* b = eng::CreateGameObject("Btn", Flow().AnchorCenter.get());
    b->transform().SetLocalPosition({x, 0, 0});
    eng::Vec3 got = Flow().PrzyciskWSwiecie(*b);
    // The interface is taken as 1280 units wide with 0 in the middle, so x = 320 gives 0.5 + 0.25
    // = 0.75 of the screen's width. Depth is not compared.
    eng::Vec3 want = world.ViewportToWorldPoint({0.5f + x / 1280.0f, 0.5f, 0});
    EXPECT_NEAR(got.x, want.x, 1e-3f) << x;
    EXPECT_NEAR(got.y, want.y, 1e-3f) << x;
  }
}

}  // namespace
}  // namespace flow_test
