// The command line: every bad value is refused with one line naming the option and
// what it takes; good values land in the options.
#include "app/CommandLine.h"
#include "tests/support/ParamName.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Outcome = CommandLine::Outcome;

// One row of the table: the arguments, the expected outcome and a piece of text the message must
// contain.
struct Case {
  std::vector<std::string> args;
  Outcome outcome;
  std::string mentions;  // in the refusal or warning line
};

class CommandLineCases : public ::testing::TestWithParam<Case> {};

TEST_P(CommandLineCases, RefusesOrAccepts) {
  const Case& c = GetParam();
  Options o;
  const CommandLine::Result r = CommandLine::Parse(c.args, o);
  EXPECT_EQ(r.outcome, c.outcome) << r.message;
  // Help ends as normally as a run does; only a refusal gives a non-zero code.
  EXPECT_EQ(r.exitCode(), c.outcome == Outcome::Refused ? 2 : 0);
  if (c.outcome == Outcome::Refused) {
    EXPECT_EQ(r.message.find('\n'), std::string::npos) << "one line: " << r.message;
    // Only the first argument is looked for, so a refused row has to begin with the option at
    // fault.
    EXPECT_NE(r.message.find(c.args.front()), std::string::npos) << "names the option";
  }
  // An empty text is found at position 0 of any string, so for rows with "" this check always
  // passes.
  EXPECT_NE(r.message.find(c.mentions), std::string::npos) << r.message;
}

// The numeric rows sit at the edges of the ranges. 18446744073709551615 is the largest unsigned
// 64-bit value and is accepted as a seed, while one more is refused; 2147483648 is one above the
// largest signed 32-bit value and is refused as a frame count. The last two rows are not refusals:
// two bounds together still run but draw a warning, and --help wins over the bad --frames after
// it.
const Case kCases[] = {
    {{"--seed", "-1"}, Outcome::Refused, "whole number from 0"},
    {{"--seed", "18446744073709551616"}, Outcome::Refused, "18446744073709551615"},
    {{"--seed", "1.7"}, Outcome::Refused, "whole number"},
    {{"--seed", "18446744073709551615"}, Outcome::Run, ""},
    {{"--frames", "-5"}, Outcome::Refused, "whole number from 1"},
    {{"--frames", "0"}, Outcome::Refused, "from 1 to 2147483647"},
    {{"--frames", "1.7"}, Outcome::Refused, "'1.7'"},
    {{"--frames", "2147483648"}, Outcome::Refused, "2147483647"},
    {{"--frames", "12abc"}, Outcome::Refused, "whole number"},
    {{"--frames", ""}, Outcome::Refused, "whole number"},
    {{"--frames"}, Outcome::Refused, "needs a value"},
    {{"--seconds", "-3"}, Outcome::Refused, "finite number of seconds above 0"},
    {{"--seconds", "0"}, Outcome::Refused, "above 0"},
    {{"--seconds", "inf"}, Outcome::Refused, "finite"},
    {{"--seconds", "nan"}, Outcome::Refused, "finite"},
    {{"--seconds", "1e300"}, Outcome::Refused, "at most"},
    {{"--seconds", "2.5"}, Outcome::Run, ""},
    {{"--screenshot-frame", "0"}, Outcome::Refused, "whole number from 1"},
    {{"--screenshot-frame", "nan"}, Outcome::Refused, "whole number"},
    {{"--scene", ""}, Outcome::Refused, "non-empty"},
    {{"--bogus"}, Outcome::Refused, "unknown option"},
    {{"--frames", "10", "--seconds", "5"}, Outcome::Run, "--frames wins"},
    {{"--headless", "--help", "--frames", "-1"}, Outcome::Help, ""},
};

INSTANTIATE_TEST_SUITE_P(Values, CommandLineCases, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& row) {
                           // Test names must be unique and several rows start with the same
                           // option, so the row index is part of the name.
                           return "Case" + std::to_string(row.index) + "_" +
                                  test_support::ParamName(row.param.args.front());
                         });

TEST(CommandLine, GoodValuesLandInTheOptions) {
  Options o;
  const auto r = CommandLine::Parse({"--headless", "--seed", "42", "--seconds", "2.5", "--scene",
                                     "0_L_0", "--assets", "/x", "--verbose"},
                                    o);
  // Stops here on a refusal, since the options checked below count only after an accepted parse.
  ASSERT_EQ(r.outcome, Outcome::Run);
  EXPECT_TRUE(o.headless);
  EXPECT_TRUE(o.verbose);
  EXPECT_EQ(o.seed, 42u);
  EXPECT_EQ(o.scene, "0_L_0");
  EXPECT_EQ(o.assetsDir, "/x");
  // 2.5 s times 60 is 150 frames; the 600 passed in is the default and is not used here.
  EXPECT_EQ(o.FrameLimit(600), 150) << "seconds count frames of 1/60 s";
}

// Alone, --seconds 100 would give 6000 frames, yet --frames 7 decides. Without either option the
// caller's default comes back unchanged, even -1.
TEST(CommandLine, FramesWinOverSecondsAndTheDefaultHoldsWithoutEither) {
  Options o;
  CommandLine::Parse({"--seconds", "100", "--frames", "7"}, o);
  EXPECT_EQ(o.FrameLimit(600), 7);
  EXPECT_EQ(Options{}.FrameLimit(600), 600);
  EXPECT_EQ(Options{}.FrameLimit(-1), -1);
}

// Looks only for key phrases, so the help can be reworded as long as these stay in it.
TEST(CommandLine, HelpSaysWhichBoundWinsHowSecondsCountAndWhichScenes) {
  const std::string help = CommandLine::Usage();
  EXPECT_NE(help.find("--frames wins"), std::string::npos);
  EXPECT_NE(help.find("60 frames"), std::string::npos);
  EXPECT_NE(help.find("--list-scenes"), std::string::npos);
  EXPECT_NE(help.find("Main"), std::string::npos);
}

}  // namespace
