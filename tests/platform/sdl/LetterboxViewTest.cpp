#include <gtest/gtest.h>

#include "platform/sdl/LetterboxView.h"

using namespace eng;

namespace {

TEST(LetterboxView, KeepsTheAspectWithBarsOnTheSpareSides) {
  struct Case {
    int w, h;
    float scale, left, top;
  };
  const Case cases[] = {
      {1280, 720, 1, 0, 0},        // the game's own size
      {1600, 1000, 1.25f, 0, 50},  // taller: bars above and below
      {2000, 720, 1, 360, 0},      // wider: bars left and right
      {640, 480, 0.5f, 0, 60},
  };
  for (const Case& c : cases) {
    LetterboxView v = LetterboxView::Fit(c.w, c.h, 1280, 720);
    SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
    EXPECT_FLOAT_EQ(v.scale, c.scale);
    EXPECT_FLOAT_EQ(v.left, c.left);
    EXPECT_FLOAT_EQ(v.top, c.top);
    // Logical (y up) bottom left is the game area's bottom left in output (y down).
    Vec2 bl = v.ToOutput({0, 0});
    EXPECT_FLOAT_EQ(bl.x, c.left);
    EXPECT_FLOAT_EQ(bl.y, c.top + 720 * c.scale);
    Vec2 back = v.ToLogical(v.ToOutput({100, 600}));
    EXPECT_NEAR(back.x, 100, 1e-3f);
    EXPECT_NEAR(back.y, 600, 1e-3f);
  }
  // A touch on a bar lands on the edge of the game area.
  LetterboxView wide = LetterboxView::Fit(2000, 720, 1280, 720);
  EXPECT_EQ(wide.ToLogicalClamped({10, 100}).x, 0);
}

}  // namespace
