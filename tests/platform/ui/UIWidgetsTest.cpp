#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/core/Time.h"
#include "platform/text/Localization.h"
#include "platform/text/TextMetrics.h"
#include "platform/ui/TweenAlpha.h"
#include "platform/ui/TweenPosition.h"
#include "platform/ui/UIAnchor.h"
#include "platform/ui/UIFollowTarget.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UILocalize.h"
#include "platform/ui/UISprite.h"
#include "platform/ui/UISystem.h"

using namespace eng;
using ui_test::UiFixture;

namespace {

using WidgetsTest = UiFixture;

TEST_F(WidgetsTest, LabelMeasuresAndDrawsItsText) {
  auto* label = Make<UILabel>("score", {-100, 0});
  label->fontSize = 40;
  label->alignment = UITextAlignment::Left;
  label->pivot = {0, 0.5f};
  label->effectStyle = UILabelEffect::Outline;
  label->SetText("Wynik: 120");
  EXPECT_EQ(label->length(), 10u);
  EXPECT_NEAR(label->printedWidth(), TextMetrics::LineWidth("Wynik: 120", 40), 1e-4);

  auto cmds = DrawnBy(label);
  ASSERT_EQ(cmds.size(), 1u);
  EXPECT_EQ(cmds[0].text, "Wynik: 120");
  EXPECT_NEAR(cmds[0].textPosition.x, 540, 1e-3);
  EXPECT_NEAR(cmds[0].textPosition.y, 360, 1e-3);
  EXPECT_EQ(cmds[0].textPivot, (Vec2{0, 0.5f}));
  EXPECT_FLOAT_EQ(cmds[0].textSize, 40);
  EXPECT_EQ(cmds[0].outlineColor, Color::black());

  // Two lines, centred: one command each, the first above the second.
  label->alignment = UITextAlignment::Center;
  label->SetText("BOSS\nFIGHT");
  cmds = DrawnBy(label);
  ASSERT_EQ(cmds.size(), 2u);
  EXPECT_GT(cmds[0].textPosition.y, cmds[1].textPosition.y);
  EXPECT_NEAR(cmds[0].textPosition.x, 540 + label->printedWidth() / 2, 1e-3);
}

TEST_F(WidgetsTest, LabelTextParsesAsAWholeNumber) {
  auto* label = Make<UILabel>("coins");
  int v = -1;
  label->SetText(" 120 ");
  EXPECT_TRUE(label->TryParseInt(v));
  EXPECT_EQ(v, 120);
  label->SetText("-7");
  EXPECT_EQ(label->ParseInt(), -7);
  for (const char* bad : {"", "12a", "x", "99999999999"}) {
    label->SetText(bad);
    EXPECT_FALSE(label->TryParseInt(v)) << bad;
    EXPECT_EQ(label->ParseInt(5), 5) << bad;
  }
}

TEST_F(WidgetsTest, LocalisedLabelsFollowTheLanguage) {
  Localization::SetLanguage("English");
  auto* label = Make<UILabel>("title");
  auto* loc = label->gameObject().AddComponent<UILocalize>();
  loc->SetKey("Level");
  EXPECT_EQ(label->text(), "Level");
  Localization::SetLanguage("Polish");
  EXPECT_EQ(label->text(), "Poziom");
  // Switched off, it stops following; back on, it catches up.
  label->gameObject().SetActive(false);
  Localization::SetLanguage("English");
  EXPECT_EQ(label->text(), "Poziom");
  label->gameObject().SetActive(true);
  EXPECT_EQ(label->text(), "Level");
  // A key nobody wrote shows as itself.
  loc->SetKey("NoSuchText");
  EXPECT_EQ(label->text(), "NoSuchText");
}

TEST_F(WidgetsTest, TweenAlphaPlaysOnRealTimeAndFinishesOnce) {
  auto* s = Make<UISprite>("fade");
  s->SetAlpha(0);
  engine.time().timeScale = 0;  // a paused game still fades its windows
  int finished = 0;
  TweenAlpha* t = TweenAlpha::Begin(&s->gameObject(), 1.0f, 1.0f);
  t->AddOnFinished(this, [&] {
    ++finished;
    EXPECT_EQ(UITweener::current(), t);
  });
  engine.RunFrames(30);
  EXPECT_NEAR(s->alpha(), 0.5f, 0.02f);
  engine.RunFrames(40);
  EXPECT_FLOAT_EQ(s->alpha(), 1);
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(t->enabled());

  // Back again.
  t->PlayReverse();
  engine.RunFrames(70);
  EXPECT_FLOAT_EQ(s->alpha(), 0);
  EXPECT_EQ(finished, 2);

  // On game time, a paused game holds it.
  t->ignoreTimeScale = false;
  t->PlayForward();
  engine.RunFrames(30);
  EXPECT_FLOAT_EQ(s->alpha(), 0);
}

TEST_F(WidgetsTest, TweenPositionWaitsOutItsDelayAndPingPongs) {
  auto* s = Make<UISprite>("slide");
  auto* t = s->gameObject().AddComponent<TweenPosition>();
  t->from = {0, 0, 0};
  t->to = {100, 0, 0};
  t->duration = 0.5f;
  t->delay = 0.25f;
  t->style = UITweenStyle::PingPong;
  // Fields are set after adding it: nothing moves before its first frame.
  EXPECT_EQ(s->transform().localPosition().x, 0);
  engine.RunFrames(1 + 15);  // its first frame, then the delay
  EXPECT_NEAR(s->transform().localPosition().x, 0, 0.01f);
  engine.RunFrames(15);  // halfway out
  EXPECT_NEAR(s->transform().localPosition().x, 50, 0.5f);
  engine.RunFrames(30);  // out and halfway back
  EXPECT_NEAR(s->transform().localPosition().x, 50, 0.5f);
  EXPECT_FALSE(t->playingForward());
}

TEST_F(WidgetsTest, AnchorsHoldTheirCornerOnAnyAspect) {
  auto* a = Make<UIAnchor>("topRight");
  a->side = UIAnchorSide::TopRight;
  a->pixelOffset = {-20, -10};
  engine.RunFrames(1);
  EXPECT_EQ(a->transform().position(), (Vec3{620, 350, 0}));
  // A wider window: the corner moves out; the height in units stays 720.
  Screen::SetSize(1600, 720);
  engine.RunFrames(1);
  EXPECT_EQ(a->transform().position(), (Vec3{780, 350, 0}));
  Screen::SetSize(1080, 1080);
  a->UpdateAnchors();
  EXPECT_EQ(a->transform().position(), (Vec3{340, 350, 0}));
}

TEST_F(WidgetsTest, FollowerSitsOverItsWorldPointAfterItMoved) {
  GameObject* house = CreateGameObject("house");
  house->transform().SetPosition({5, 2, 0});
  auto* f = Make<UIFollowTarget>("percent");
  CreateGameObject("text", &f->transform());
  f->target = &house->transform();
  f->offset = {0, 1, 0};
  // A camera 20 units wide and 10 high, centred on the origin.
  f->SetProjection([](Vec3 w) -> std::optional<Vec3> {
    return Vec3{w.x / 20 + 0.5f, w.y / 10 + 0.5f, 10};
  });
  // The house moves during the frame; the follower is placed after it.
  struct Mover : Component {
    void LateUpdate() override { transform().Translate({1, 0, 0}); }
  };
  house->AddComponent<Mover>();
  engine.RunFrames(1);
  // (6, 3) in the world is (0.8, 0.8) of the view: 0.3 * 1280 right, 0.3 * 720 up.
  EXPECT_NEAR(f->transform().position().x, 384, 1e-3);
  EXPECT_NEAR(f->transform().position().y, 216, 1e-3);
  EXPECT_TRUE(f->gameObject().child(0)->activeSelf());
  house->transform().SetPosition({40, 0, 0});
  engine.RunFrames(1);
  EXPECT_FALSE(f->isVisible());
  EXPECT_FALSE(f->gameObject().child(0)->activeSelf());
}

TEST_F(WidgetsTest, ImmediateTextLastsOneFrame) {
  struct Overlay : Component {
    void Update() override {
      if (Time::frameCount() == 1) {
        UISystem::Get().Label(10, 20, 200, 30, "16.7 ms", 24, Color::white());
      }
    }
  };
  CreateGameObject("overlay")->AddComponent<Overlay>();
  engine.RunFrames(1);
  auto cmds = DrawnBy(&UISystem::Get());
  ASSERT_EQ(cmds.size(), 1u);
  EXPECT_EQ(cmds[0].text, "16.7 ms");
  // 20 pixels down from the top, half a line lower to its middle.
  EXPECT_NEAR(cmds[0].textPosition.y, 720 - 20 - 12, 1e-3);
  EXPECT_EQ(cmds[0].textPivot.x, 0);
  engine.RunFrames(1);
  EXPECT_TRUE(DrawnBy(&UISystem::Get()).empty());
}

}  // namespace
