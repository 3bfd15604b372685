/*
 * Checks the geometry and order that sprites put in the render queue. A test sets up a widget,
 * gathers its commands with DrawnBy, and reduces them with ExtentOf to a bounding box and an area
 * to compare with hand-computed values. Coordinates are screen pixels with y upwards, and at the
 * fixture's size one unit is one pixel. The last test reads the whole queue instead, because there
 * the order between widgets matters.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "UiFixture.h"
#include "platform/ui/UIGeometry.h"
#include "platform/ui/UIPanel.h"
#include "platform/ui/UISprite.h"

using namespace eng;
using ui_test::UiFixture;

namespace {

struct Extent {
  // The box starts inside out, so the first vertex replaces both ends. Without vertices it stays
  // that way.
  float xMin = 1e9f, yMin = 1e9f, xMax = -1e9f, yMax = -1e9f, area = 0;
};

Extent ExtentOf(const std::vector<DrawCommand>& cmds) {
  Extent e;
  std::vector<Vec2> pts;
  for (const auto& c : cmds) {
    for (const auto& v : c.vertices) {
      pts.push_back(v.position);
      e.xMin = std::min(e.xMin, v.position.x);
      e.yMin = std::min(e.yMin, v.position.y);
      e.xMax = std::max(e.xMax, v.position.x);
      e.yMax = std::max(e.yMax, v.position.y);
    }
  }
  // The box alone cannot tell a triangle from a rectangle: the Radial90 case fills 800 of its 40 x
  // 40 box, which would hold 1600.
  e.area = uigeom::Area(pts);
  return e;
}

using SpriteTest = UiFixture;

TEST_F(SpriteTest, FillAmountCutsTheDrawnShape) {
  // A 200 x 40 bar in the middle of the screen: x 540..740, y 340..380.
  auto* bar = Make<UISprite>("bar");
  bar->SetSize(200, 40);
  const float full = 200 * 40;
  struct Case {
    UIFillDirection dir;
    float amount;
    bool invert;
    float area;
    float xMin, xMax, yMin, yMax;  // the drawn box
  };
  using D = UIFillDirection;
  // Invert fills from the opposite end: a quarter of 200 is 50, so the bar covers 540..590
  // normally and 690..740 inverted. Vertical filling starts at the bottom.
  const Case cases[] = {
      {D::Horizontal, 1.0f, false, full, 540, 740, 340, 380},
      {D::Horizontal, 0.25f, false, full * 0.25f, 540, 590, 340, 380},
      {D::Horizontal, 0.25f, true, full * 0.25f, 690, 740, 340, 380},
      {D::Vertical, 0.5f, false, full * 0.5f, 540, 740, 340, 360},
      {D::Vertical, 0.5f, true, full * 0.5f, 540, 740, 360, 380},
      // From twelve o'clock clockwise: a quarter is the top-right quarter.
      {D::Radial360, 0.25f, false, full * 0.25f, 640, 740, 360, 380},
      {D::Radial360, 0.25f, true, full * 0.25f, 540, 640, 360, 380},
      {D::Radial360, 0.5f, false, full * 0.5f, 640, 740, 340, 380},
      // Round the bottom-left corner from the left edge: half the angle, 45 degrees,
      // reaches the top edge 40 units in.
      {D::Radial90, 0.5f, false, 40 * 40 / 2, 540, 580, 340, 380},
      {D::Radial180, 0.5f, false, full * 0.5f, 540, 640, 340, 380},
  };
  // One bar serves all cases, so each case sets all three fields and nothing carries over.
  for (const Case& c : cases) {
    bar->fillDirection = c.dir;
    bar->fillAmount = c.amount;
    bar->invert = c.invert;
    Extent e = ExtentOf(DrawnBy(bar));
    SCOPED_TRACE(testing::Message() << "direction " << static_cast<int>(c.dir) << " amount "
                                    << c.amount << " invert " << c.invert);
    EXPECT_NEAR(e.area, c.area, 1.0f);
    EXPECT_NEAR(e.xMin, c.xMin, 0.01f);
    EXPECT_NEAR(e.xMax, c.xMax, 0.01f);
    EXPECT_NEAR(e.yMin, c.yMin, 0.01f);
    EXPECT_NEAR(e.yMax, c.yMax, 0.01f);
  }
  // Three quarters of a timer leave out exactly the top-left quarter.
  bar->fillDirection = D::Radial360;
  bar->invert = false;
  bar->fillAmount = 0.75f;
  auto cmds = DrawnBy(bar);
  ASSERT_EQ(cmds.size(), 1u);
  EXPECT_NEAR(ExtentOf(cmds).area, full * 0.75f, 1.0f);
  const auto& v = cmds[0].vertices;
  // Vertices come in threes, one triangle each. The area check fixes how much is missing, and the
  // centroids show that it is missing from the top left (x below 640, y above 360).
  for (size_t i = 0; i + 2 < v.size(); i += 3) {
    Vec2 centroid = (v[i].position + v[i + 1].position + v[i + 2].position) / 3.0f;
    EXPECT_FALSE(centroid.x < 640 && centroid.y > 360) << centroid.x << "," << centroid.y;
  }
  // Empty draws nothing.
  bar->fillAmount = 0;
  EXPECT_TRUE(DrawnBy(bar).empty());
}

TEST_F(SpriteTest, RoundedBarKeepsItsCornersWhileFilling) {
  auto* bar = Make<UISprite>("bar");
  bar->SetSize(200, 40);
  bar->cornerRadius = 20;
  float full = ExtentOf(DrawnBy(bar)).area;
  bar->fillAmount = 0.5f;
  Extent half = ExtentOf(DrawnBy(bar));
  // The cut is straight through the middle; the left end stays round.
  EXPECT_NEAR(half.area, full / 2, 0.5f);
  EXPECT_NEAR(half.xMax, 640, 0.01f);
  // Two rounded corners remove (4 - pi) * 400 / 2, about 172, from the 100 x 40 half. Requiring
  // 0.8 of that puts the limit near 3863, so a half with square corners (4000) fails.
  EXPECT_LT(half.area, 100 * 40 - 0.8f * (4 - kPi) * 20 * 20 / 2);
}

TEST_F(SpriteTest, PanelAlphaFadesEverySpriteUnderItAndScalesWithTheScreen) {
  auto* panel = Make<UIPanel>("window");
  panel->alpha = 0.5f;
  auto* inner = Make<UIPanel>("group", {0, 0}, &panel->gameObject());
  inner->alpha = 0.5f;
  auto* s = Make<UISprite>("sprite", {100, 0}, &inner->gameObject());
  s->color = {1, 0, 0, 0.8f};
  s->SetSize(100, 50);
  auto cmds = DrawnBy(s);
  ASSERT_EQ(cmds.size(), 1u);
  // Alphas multiply down the chain of panels: 0.5 * 0.5 * 0.8 = 0.2.
  EXPECT_NEAR(cmds[0].vertices[0].color.a, 0.8f * 0.25f, 1e-5);
  EXPECT_EQ(cmds[0].space, DrawSpace::Screen);

  // Twice the pixels: the same layout, twice as large.
  Screen::SetSize(2560, 1440);
  Extent e = ExtentOf(DrawnBy(s));
  // The sprite's centre is 100 units right of the middle and its half width is 50, so its left
  // edge is 50 units out, or 100 pixels at double scale: 1380.
  EXPECT_NEAR(e.xMin, 1280 + 2 * 50, 0.01f);
  EXPECT_NEAR(e.xMax - e.xMin, 200, 0.01f);
  // Hidden panels draw nothing.
  panel->alpha = 0;
  EXPECT_TRUE(DrawnBy(s).empty());
}

TEST_F(SpriteTest, DepthOrdersWidgetsWithinAndAcrossPanels) {
  auto* low = Make<UIPanel>("low");
  auto* high = Make<UIPanel>("high");
  high->depth = 1;
  auto* a = Make<UISprite>("a", {}, &low->gameObject());
  a->depth = 50;
  auto* b = Make<UISprite>("b", {}, &high->gameObject());
  b->depth = 0;
  auto* c = Make<UISprite>("c", {}, &high->gameObject());
  c->depth = -1;
  std::vector<const void*> order;
  for (const auto& cmd : RenderQueue::Get().Build().commands()) order.push_back(cmd.source);
  // Panel depth is compared before widget depth: a is drawn first although its 50 is the largest,
  // then c (-1) and b (0) within the higher panel.
  EXPECT_EQ(order, (std::vector<const void*>{a, c, b}));
}

}  // namespace
