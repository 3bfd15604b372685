/*
 * Feeds frame times in milliseconds into the statistics and checks the figures and the exact text
 * of the timing line, with frames and without.
 */
#include "platform/core/FrameStats.h"

#include <gtest/gtest.h>

namespace {

TEST(FrameStats, TheLineGivesTheWorstFrameThePercentileAndTheFramesOverBudget) {
  eng::FrameStats s;
  for (int i = 0; i < 200; ++i) s.Add(i == 150 ? 40.0 : i == 20 ? 16.8 : i == 90 ? 16.7 : 1.0);
  // Frames are numbered from 1, so index 150 is frame 151.
  EXPECT_EQ(s.worstFrame(), 151);
  EXPECT_DOUBLE_EQ(s.worstMs(), 40.0);
  EXPECT_EQ(s.overBudget(), 2) << "16.7 ms itself is within the budget";
  // The two costliest frames are the top 1 %: the 99th percentile is the third.
  EXPECT_NEAR(s.PercentileMs(0.99), 16.7, 1e-4);
  EXPECT_NEAR(s.PercentileMs(0.5), 1.0, 1e-6);
  // The mean is (197 * 1.0 + 40.0 + 16.8 + 16.7) / 200 = 1.3525.
  EXPECT_EQ(s.Line(),
            "timing: mean_ms=1.3525 worst_ms=40.0000 worst_frame=151 p99_ms=16.7000 "
            "over_budget=2");
  // 200 frames in 4 seconds.
  EXPECT_NE(s.Line(4.0).find(" fps=50.0"), std::string::npos) << s.Line(4.0);
}

TEST(FrameStats, ARunWithoutFramesPrintsZeros) {
  EXPECT_EQ(eng::FrameStats().Line(),
            "timing: mean_ms=0.0000 worst_ms=0.0000 worst_frame=0 p99_ms=0.0000 over_budget=0");
}

}  // namespace
