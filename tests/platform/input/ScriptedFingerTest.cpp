/*
 * Plays finger scripts through a real Engine and checks the gestures and input state that come
 * out. The fixture's handlers turn touch start, touch up and swipe end into lines of text stamped
 * with the frame number. Each test builds a finger from script text, steps the engine with
 * RunFrames and then compares the log or asks Input.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Screen.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedFinger.h"

using namespace eng;

namespace {

class ScriptedFingerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InputSystem& in = InputSystem::Get();
    in.onTouchStart.Add(this, [this](const Gesture& g) { Note("start", g); });
    in.onTouchUp.Add(this, [this](const Gesture& g) { Note("up", g); });
    in.onSwipeEnd.Add(this, [this](const Gesture& g) {
      Note("swipeEnd" + std::to_string(static_cast<int>(g.swipe)), g);
    });
  }
  // The casts cut coordinates to whole numbers, so a touch at 640,180 in frame 6 reads
  // "6:start@640,180".
  void Note(const std::string& what, const Gesture& g) {
    log.push_back(std::to_string(engine.time().frameCount) + ":" + what + "@" +
                  std::to_string(static_cast<int>(g.position.x)) + "," +
                  std::to_string(static_cast<int>(g.position.y)));
  }
  Engine engine;
  std::vector<std::string> log;
};

TEST_F(ScriptedFingerTest, PlaysTimedStepsOnTheRealTimeClock) {
  ScriptedFinger finger(
      FingerScript::Parse("# a tap, then a swipe to the left\n"
                          "0.1 down 50% 25%\n"
                          "0.2 up\n"
                          "0.5 swipe 900 360 300 360 0.2\n"));
  // The clock of the script is real time: a paused game still gets its touches.
  engine.time().timeScale = 0;
  engine.RunFrames(60);
  // Times map to frames at 60 a second: 0.1 s is frame 6, and a swipe begun at 0.5 s lasting 0.2 s
  // ends in frame 42, with its swipe end told before the up.
  EXPECT_EQ(log, (std::vector<std::string>{"6:start@640,180", "12:up@640,180", "30:start@900,360",
                                           "42:swipeEnd1@300,360", "42:up@300,360"}));
  EXPECT_TRUE(finger.finished());
}

TEST_F(ScriptedFingerTest, KeysAndLoopsAndBadLines) {
  std::vector<std::string> errors;
  auto old = Log::SetSink([&](LogLevel level, std::string_view line) {
    if (level == LogLevel::Error) errors.emplace_back(line);
  });
  FingerScript script = FingerScript::Parse(
      "loop 0.5\n"
      "0.1 key Escape\n"
      "0.2 wiggle 1 2\n"
      "x down 1 2\n"
      "0.3 down 1\n",
      "test.finger");
  Log::SetSink(old);
  EXPECT_EQ(script.errors, 3);
  EXPECT_EQ(errors.size(), 3u);
  EXPECT_NE(errors[0].find("test.finger line 3"), std::string::npos);

  ScriptedFinger finger(std::move(script));
  int releases = 0;
  for (int i = 0; i < 60; ++i) {
    engine.RunFrames(1);
    if (Input::BackReleased()) ++releases;
  }
  // Once every half second for a second.
  EXPECT_EQ(releases, 2);
  EXPECT_FALSE(finger.finished());
}

TEST_F(ScriptedFingerTest, AFingerLeftDownIsLiftedWhenTheScriptGoes) {
  {
    ScriptedFinger finger(FingerScript::Parse("0 down 10 10\n"));
    engine.RunFrames(2);
    EXPECT_EQ(Input::touchCount(), 1);
  }
  // The finger died after frame 2; its lift is seen in the next frame.
  engine.RunFrames(1);
  EXPECT_EQ(Input::touchCount(), 0);
  EXPECT_EQ(log.back(), "3:up@10,10");
}

}  // namespace
