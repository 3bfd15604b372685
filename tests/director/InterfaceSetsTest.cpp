// The in-game and the menu interface sets follow the mode: the menu shows only its own
// widgets, laid out clear of the castle's title; the story shows neither; a run shows
// only the in-game set.
#include <gtest/gtest.h>

#include <string>

#include "platform/render/Camera.h"
#include "platform/render/TextRenderer.h"
#include "platform/ui/UIWidget.h"
#include "player/Player.h"
#include "tests/director/FlowFixture.h"

namespace flow_test {
namespace {

using Set = std::vector<eng::Ref<eng::GameObject>>;

// The widgets of a set that are on screen, by name.
std::vector<eng::UIWidget*> Visible(const Set& set) {
  std::vector<eng::UIWidget*> out;
  for (const auto& o : set) {
    if (!o || !o->activeInHierarchy()) continue;
    for (eng::UIWidget* w : o->GetComponentsInChildren<eng::UIWidget>()) out.push_back(w);
  }
  return out;
}

std::string Names(const std::vector<eng::UIWidget*>& ws) {
  std::string s;
  for (auto* w : ws) s += w->gameObject().name() + " ";
  return s;
}

// The title's box in screen pixels (origin at the bottom left, as widgets report theirs).
eng::UIRect TytulNaEkranie() {
  eng::Camera* cam = eng::Camera::main();
  eng::Transform* logo = Flow().LogoDragon.get();
  if (!cam || !logo) return {};
  eng::RenderBounds b;
  for (auto* t : logo->gameObject().GetComponentsInChildren<eng::TextRenderer>()) {
    b.Encapsulate(t->bounds());
  }
  // The drawn letters are bold and outlined: wider than the estimate by a good margin.
  const float w = b.max.x - b.min.x;
  b.min.x -= 0.1f * w;
  b.max.x += 0.1f * w;
  const eng::Vec3 lo = cam->WorldToScreenPoint({b.min.x, b.min.y, 0});
  const eng::Vec3 hi = cam->WorldToScreenPoint({b.max.x, b.max.y, 0});
  return {lo.x, lo.y, hi.x, hi.y};
}

bool Overlap(const eng::UIRect& a, const eng::UIRect& b) {
  return a.xMin < b.xMax && b.xMin < a.xMax && a.yMin < b.yMax && b.yMin < a.yMax;
}

TEST_F(MenuFlow, TheMenuShowsItsOwnSetClearOfTheTitleAndARunOnlyTheInGameSet) {
  EXPECT_EQ(Names(Visible(Flow().UIinGame)), "") << "in the menu";
  const auto menu = Visible(Flow().UIinMenu);
  ASSERT_FALSE(menu.empty());
  const eng::UIRect tytul = TytulNaEkranie();
  ASSERT_GT(tytul.xMax - tytul.xMin, 100) << "the title is on screen";
  for (eng::UIWidget* w : menu) {
    const eng::UIRect r = w->screenBounds();
    EXPECT_FALSE(Overlap(r, tytul))
        << w->gameObject().name() << " at " << r.xMin << "," << r.yMin << " over the title "
        << tytul.xMin << "," << tytul.yMin << ".." << tytul.xMax << "," << tytul.yMax;
  }

  Flow().BtnPlayGame(nullptr);
  ASSERT_TRUE(RunUntil(
      engine, [] { return Flow().Is(State::Gra); }, 900));
  for (int i = 0; i < 120; ++i) {
    ASSERT_EQ(Names(Visible(Flow().UIinMenu)), "") << "frame " << i << " of the run";
    engine.RunFrames(1);
  }
  EXPECT_NE(Names(Visible(Flow().UIinGame)), "");
}

TEST(InterfaceSets, TheStoryShowsNoInGameWidget) {
  const fs::path dir = FreshDataFolder("sets");
  RunCounters::Register();
  eng::Engine engine;
  engine.scenes().LoadScene("Main");
  int klatki = 0;
  for (int i = 0; i < 600 && !Flow().Is(State::Gra); ++i, engine.RunFrames(1)) {
    if (!Flow().Is(State::NoweIntro)) continue;
    ++klatki;
    ASSERT_EQ(Names(Visible(Flow().UIinGame)), "") << "frame " << i << " of the story";
  }
  EXPECT_GT(klatki, 10) << "the story played";
  fs::remove_all(dir);
}

}  // namespace
}  // namespace flow_test
