// The run summary's line: counters print in the registered order whether counted or
// not, each with its type's text, and faults in the table or the counting are reported.
#include "platform/core/RunSummary.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Log.h"

namespace eng {
namespace {

constexpr WholeCount kWins{"wins"};
constexpr ListCount kRooms{"rooms"};
constexpr DecimalCount kTenths{"tenths", 1};
constexpr DecimalCount kClock{"clock", 3};
constexpr SummaryCounter kTable[] = {kWins, kRooms, kTenths, kClock};

class RunSummaryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previous = Log::SetSink([this](LogLevel level, std::string_view line) {
      if (level == LogLevel::Error) errors.emplace_back(line);
    });
    RunSummary::Register(kTable);
  }
  void TearDown() override {
    Log::SetSink(previous);
    RunSummary::Register({});
  }
  Log::Sink previous;
  std::vector<std::string> errors;
};

TEST_F(RunSummaryTest, PrintsEveryCounterInTheTablesOrder) {
  EXPECT_EQ(RunSummary::Line(), "summary: wins=0 rooms= tenths=0.0 clock=0.000");
  RunSummary::Set(kClock, 319.42);
  RunSummary::Add(kRooms, "Start");
  RunSummary::Add(kRooms, "MenuGlowne");
  RunSummary::Add(kWins, 2);
  RunSummary::Add(kWins, 1);
  EXPECT_EQ(RunSummary::Line(), "summary: wins=3 rooms=Start,MenuGlowne tenths=0.0 clock=319.420");
  EXPECT_EQ(RunSummary::Get(kWins), 3);
  EXPECT_EQ(RunSummary::Get(kRooms), (std::vector<std::string>{"Start", "MenuGlowne"}));
  EXPECT_TRUE(errors.empty());
}

// A sum of tenths made of floats is kept at the printed precision, so that it reads
// back as it prints after any number of additions.
TEST_F(RunSummaryTest, DecimalSumsKeepTheirPrintedPrecision) {
  for (int i = 0; i < 1000; ++i) RunSummary::Add(kTenths, 0.1f);
  EXPECT_EQ(RunSummary::Get(kTenths), 100.0);
  EXPECT_NE(RunSummary::Line().find(" tenths=100.0 "), std::string::npos);
}

TEST_F(RunSummaryTest, ClearZeroesTheCountersAndKeepsTheTable) {
  RunSummary::Add(kWins, 4);
  RunSummary::Add(kRooms, "Gra");
  RunSummary::Clear();
  EXPECT_EQ(RunSummary::Line(), "summary: wins=0 rooms= tenths=0.0 clock=0.000");
}

TEST_F(RunSummaryTest, FaultsInTheTableOrTheCountingAreReported) {
  constexpr SummaryCounter twice[] = {kWins, kWins};
  RunSummary::Register(twice);
  EXPECT_EQ(RunSummary::Line(), "summary: wins=0");
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("'wins' is registered twice"), std::string::npos) << errors[0];

  // Counted without a place in the table: still counted, after the table's counters.
  RunSummary::Add(WholeCount{"losses"}, 1);
  EXPECT_EQ(RunSummary::Line(), "summary: wins=0 losses=1");
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_NE(errors[1].find("'losses' is counted but not registered"), std::string::npos);

  RunSummary::Add(DecimalCount{"wins", 1}, 1.5);
  ASSERT_EQ(errors.size(), 3u);
  EXPECT_NE(errors[2].find("registered as a whole number but counted as a decimal"),
            std::string::npos)
      << errors[2];
}

TEST_F(RunSummaryTest, ReadingACounterDoesNotAddIt) {
  EXPECT_EQ(RunSummary::Get(WholeCount{"unknown"}), 0);
  EXPECT_EQ(RunSummary::Line(), "summary: wins=0 rooms= tenths=0.0 clock=0.000");
  EXPECT_TRUE(errors.empty());
}

}  // namespace
}  // namespace eng
