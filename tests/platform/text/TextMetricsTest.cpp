#include <gtest/gtest.h>

#include "platform/text/TextMetrics.h"

using namespace eng;

namespace {

TEST(TextMetrics, MeasuresWithTheFontsAdvances) {
  // DejaVu Sans: 'W' is 2025/2048 em, 'i' 569/2048, and a line is 2384/2048 em high.
  float em = 40.0f / TextMetrics::LineHeightPerEm();
  EXPECT_NEAR(TextMetrics::LineHeightPerEm(), 2384.0f / 2048.0f, 1e-6);
  EXPECT_NEAR(TextMetrics::LineWidth("Wi", 40), em * (2025 + 569) / 2048.0f, 1e-3);
  // Polish letters are one character each and have their own widths.
  EXPECT_EQ(TextMetrics::Length("Łódź"), 4u);
  EXPECT_NEAR(TextMetrics::LineWidth("Ł", 40), em * 1151 / 2048.0f, 1e-3);
  // A broken byte measures as one character instead of stopping the line.
  EXPECT_EQ(TextMetrics::Length("a\xC5"), 2u);
  Vec2 two = TextMetrics::Measure("Wi\nW", 40, 1.5f);
  EXPECT_NEAR(two.x, TextMetrics::LineWidth("Wi", 40), 1e-4);
  EXPECT_NEAR(two.y, 40 * 2.5f, 1e-4);
}

TEST(TextMetrics, WrapsBetweenWords) {
  float width = TextMetrics::LineWidth("Czy na", 30) + 1;
  auto lines = TextMetrics::Wrap("Czy na pewno chcesz\nwyjść?", 30, width);
  EXPECT_EQ(lines, (std::vector<std::string>{"Czy na", "pewno", "chcesz", "wyjść?"}));
  for (auto& l : lines) EXPECT_LE(TextMetrics::LineWidth(l, 30), width);
}

}  // namespace
