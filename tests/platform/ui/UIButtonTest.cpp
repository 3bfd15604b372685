/*
 * Injects touches into a real engine and checks two logs: Calls(), filled by the controller
 * methods that a click invoked, and world, filled by the gestures that the interface let through.
 * Input is injected first and takes effect when frames run, so a test binds its methods, taps, and
 * then compares the logs. The logs are cumulative within a test, so an unchanged log after a later
 * tap means that tap added nothing. The template test uses its own engine and each window's
 * private list instead.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "UiFixture.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/TypeRegistry.h"
#include "platform/input/Input.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIHitArea.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"
#include "platform/ui/UISystem.h"

using namespace eng;
using ui_test::UiFixture;

namespace {

// One list for all TestWindow instances, kept in a function static. It outlives a single test, so
// SetUp has to empty it.
std::vector<std::string>& Calls() {
  static std::vector<std::string> calls;
  return calls;
}

// A window's controller, with methods a click may call by name.
class TestWindow : public Component {
 public:
  // The calls this instance received, so that two windows from one template can be told apart.
  // OnClick goes to the shared list alone.
  std::vector<std::string> mine;
  void Note(const std::string& s) {
    Calls().push_back(s);
    mine.push_back(s);
  }
  void Yes() { Note("Yes"); }
  void No() { Note("No"); }
  void Pick(int slot) { Note("Pick" + std::to_string(slot)); }
  void OnClick() { Calls().push_back("OnClick"); }
  // Bindings find methods by these strings. Pick takes an int, so its binding carries the
  // argument: AddOnClick(target, "Pick", 3) records "Pick3".
  static void Methods(MethodTable& t) {
    t.Add("Yes", &TestWindow::Yes);
    t.Add("No", &TestWindow::No);
    t.Add("Pick", &TestWindow::Pick);
    t.Add("OnClick", &TestWindow::OnClick);
  }
};
REGISTER_COMPONENT(TestWindow);

class ButtonTest : public UiFixture {
 protected:
  void SetUp() override {
    // The base creates the root that Make parents widgets to, so it must run first.
    UiFixture::SetUp();
    Calls().clear();
    InputSystem& in = InputSystem::Get();
    in.onTouchStart.Add(this, [this](const Gesture&) { world.push_back("start"); });
    in.onTouchDown.Add(this, [this](const Gesture&) { world.push_back("down"); });
    in.onTouchUp.Add(this, [this](const Gesture&) { world.push_back("up"); });
    // A 200 x 80 button in the middle: 540..740 by 320..400 on the screen.
    button = Make<UISprite>("Yes")->gameObject().AddComponent<UIButton>();
    button->GetComponent<UISprite>()->SetSize(200, 80);
    controller = CreateGameObject("Window")->AddComponent<TestWindow>();
  }
  // Holding for the default two frames gives a touch in the world a "start", a "down" and an "up".
  // With one frame held there is no "down".
  void Tap(Vec2 at, int holdFrames = 2) {
    Input::InjectDown(at);
    engine.RunFrames(holdFrames);
    Input::InjectUp(at);
    engine.RunFrames(1);
  }

  UIButton* button = nullptr;
  TestWindow* controller = nullptr;
  std::vector<std::string> world;
};

TEST_F(ButtonTest, TouchOnAButtonNeverReachesTheWorld) {
  button->SetOnClick(&controller->gameObject(), "Yes");
  // 40 units inside the right edge (740) and 10 below the top (400).
  Tap({700, 390});
  EXPECT_EQ(Calls(), std::vector<std::string>{"Yes"});
  EXPECT_TRUE(world.empty());

  // Beside it, the world has the touch and nothing is clicked.
  Tap({760, 390});
  EXPECT_EQ(Calls(), std::vector<std::string>{"Yes"});
  EXPECT_EQ(world, (std::vector<std::string>{"start", "down", "up"}));

  // A disabled button lets touches through to the world.
  world.clear();
  button->SetIsEnabled(false);
  Tap({700, 390}, 1);
  EXPECT_EQ(Calls(), std::vector<std::string>{"Yes"});
  EXPECT_EQ(world, (std::vector<std::string>{"start", "up"}));

  // A bare hit area (the dark cover behind a window) takes touches and clicks nothing.
  world.clear();
  auto* cover = Make<UISprite>("Cover");
  cover->SetSize(1280, 720);
  cover->gameObject().AddComponent<UIHitArea>();
  // Far outside the button's box, so only the full-screen cover can hold this touch back.
  Tap({100, 100}, 1);
  EXPECT_TRUE(world.empty());
}

TEST_F(ButtonTest, ClickNeedsTheFingerLiftedOverTheButton) {
  button->SetOnClick(&controller->gameObject(), "Yes");
  auto* sprite = button->GetComponent<UISprite>();
  const Color slotColour{0.2f, 0.4f, 0.9f, 1};
  sprite->color = slotColour;  // the game's own colour for it survives the press
  Input::InjectDown({640, 360});
  engine.RunFrames(1);
  EXPECT_EQ(button->state(), UIButton::State::Pressed);
  EXPECT_EQ(sprite->color, button->pressed);
  // 160 units past the right edge, with the finger still down.
  Input::InjectMove({900, 360});
  engine.RunFrames(1);
  EXPECT_EQ(button->state(), UIButton::State::Normal);
  // slotColour was set after the button was added, so the button must restore the colour it had at
  // the press, not one noted at creation.
  EXPECT_EQ(sprite->color, slotColour);
  Input::InjectUp({900, 360});
  engine.RunFrames(1);
  EXPECT_TRUE(Calls().empty());
  // And the slid-off touch was still the interface's.
  EXPECT_TRUE(world.empty());
}

TEST_F(ButtonTest, ClickBindingsCallTheNamedMethodAndCanBeReplacedOrRemoved) {
  GameObject* target = &controller->gameObject();
  button->SetOnClick(target, "No");
  Tap({640, 360});
  EXPECT_EQ(Calls(), std::vector<std::string>{"No"});

  // The window's yes button gets new actions: the old ones are gone.
  Calls().clear();
  // SetOnClick replaces the whole list and AddOnClick appends to it. The same target, name and
  // argument a second time is ignored, so one tap gives "Yes", "Pick3" in binding order.
  button->SetOnClick(target, "Yes");
  button->AddOnClick(target, "Pick", 3);
  button->AddOnClick(target, "Pick", 3);  // already there
  Tap({640, 360});
  EXPECT_EQ(Calls(), (std::vector<std::string>{"Yes", "Pick3"}));

  Calls().clear();
  // The result tells whether a binding was found, so the second removal returns false. Pick with 3
  // stays bound.
  EXPECT_TRUE(button->RemoveOnClick(target, "Yes"));
  EXPECT_FALSE(button->RemoveOnClick(target, "Yes"));
  int fromCode = 0;
  button->AddOnClick(this, [&] {
    ++fromCode;
    EXPECT_EQ(UIButton::current(), button);
  });
  Tap({640, 360});
  EXPECT_EQ(Calls(), std::vector<std::string>{"Pick3"});
  EXPECT_EQ(fromCode, 1);
}

TEST_F(ButtonTest, ClickSendsOnClickToItsOwnObjectAndUnknownNamesAreSkipped) {
  // No binding names this component; its OnClick is reached because it sits on the button's own
  // object.
  button->gameObject().AddComponent<TestWindow>();
  std::vector<std::string> warnings;
  // The sink holds a reference to the local list, so the old one goes back before any assertion
  // can leave the test.
  auto old = Log::SetSink([&](LogLevel l, std::string_view line) {
    if (l == LogLevel::Warning) warnings.emplace_back(line);
  });
  button->SetOnClick(&controller->gameObject(), "Nope");
  Tap({640, 360});
  Log::SetSink(old);
  EXPECT_EQ(Calls(), std::vector<std::string>{"OnClick"});
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("Nope"), std::string::npos);
}

TEST_F(ButtonTest, TheTopmostOfOverlappingButtonsTakesTheClick) {
  // Covers 590..690 by 310..410, so a tap at the centre lies in both buttons and depth decides.
  auto* over = Make<UISprite>("Over");
  over->SetSize(100, 100);
  over->depth = 5;
  auto* top = over->gameObject().AddComponent<UIButton>();
  top->SetOnClick(&controller->gameObject(), "No");
  button->SetOnClick(&controller->gameObject(), "Yes");
  Tap({640, 360});
  EXPECT_EQ(Calls(), std::vector<std::string>{"No"});
}

TEST(ButtonTemplate, WindowFromATemplateClicksItsOwnController) {
  EngineConfig config;
  config.assetsDir =
      std::filesystem::path(GAME_ASSETS_DIR).parent_path() / "tests/platform/ui/assets";
  Engine engine(config);
  auto prefab = engine.resources().LoadPrefab("UI/YesNo");
  ASSERT_TRUE(prefab);
  GameObject* first = Instantiate(*prefab, Vec3{0, 0, 0}, Quat::identity());
  GameObject* second = Instantiate(*prefab, Vec3{0, -200, 0}, Quat::identity());
  // The second window's yes button: 100 left of the centre, 200 down.
  Input::InjectDown({540, 160});
  Input::InjectUp({540, 160});
  engine.RunFrames(1);
  // Both windows bind the same names, so this shows that the copied binding points into its own
  // instance and not to the first window.
  EXPECT_TRUE(first->GetComponent<TestWindow>()->mine.empty());
  EXPECT_EQ(second->GetComponent<TestWindow>()->mine, std::vector<std::string>{"Pick1"});
  auto* title = second->transform().Find("Title")->gameObject().GetComponent<UILabel>();
  EXPECT_EQ(title->text(), "Are you sure?");
}

}  // namespace
