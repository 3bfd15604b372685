#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"

using namespace eng;

namespace {

// Writes every gesture report as "frame:kind" (and the direction for swipe ends).
struct Recorder {
  std::vector<std::string> log;
  void Hook(InputSystem& in) {
    in.onTouchStart.Add(this, [this](const Gesture&) { Note("start"); });
    in.onTouchDown.Add(this, [this](const Gesture&) { Note("down"); });
    in.onTouchUp.Add(this, [this](const Gesture&) { Note("up"); });
    in.onSwipeStart.Add(this, [this](const Gesture&) { Note("swipeStart"); });
    in.onSwipeEnd.Add(this, [this](const Gesture& g) {
      Note("swipeEnd" + std::to_string(static_cast<int>(g.swipe)));
    });
  }
  void Note(const std::string& what) {
    log.push_back(std::to_string(Engine::Get().time().frameCount) + ":" + what);
  }
};

class InputTest : public ::testing::Test {
 protected:
  void SetUp() override { recorder.Hook(InputSystem::Get()); }
  Engine engine;
  Recorder recorder;
};

TEST_F(InputTest, HeldTouchIsReportedOnceEveryFrameBeforeUpdate) {
  // Update sees the frame's hold report already made.
  struct Watcher : Component {
    int held = 0;
    std::vector<int> seenInUpdate;
    void OnEnable() override {
      Input::OnTouchDown().Add(this, [this](const Gesture&) { ++held; });
    }
    void OnDisable() override { Input::OnTouchDown().RemoveAll(this); }
    void Update() override { seenInUpdate.push_back(held); }
  };
  auto* w = CreateGameObject("watcher")->AddComponent<Watcher>();

  Input::InjectDown({100, 100});
  engine.RunFrames(1);
  // Several moves within one frame are still one report.
  Input::InjectMove({101, 100});
  Input::InjectMove({102, 100});
  engine.RunFrames(1);
  engine.RunFrames(2);  // no events at all: still reported
  Input::InjectUp({102, 100});
  engine.RunFrames(2);

  EXPECT_EQ(recorder.log,
            (std::vector<std::string>{"1:start", "2:down", "3:down", "4:down", "5:up"}));
  EXPECT_EQ(w->seenInUpdate, (std::vector<int>{0, 1, 2, 3, 3, 3}));
}

TEST_F(InputTest, SwipeEndCarriesTheDirectionFromStartToEnd) {
  EXPECT_EQ(static_cast<int>(SwipeDirection::Left), 1);
  EXPECT_EQ(static_cast<int>(SwipeDirection::Right), 2);
  struct Case {
    Vec2 to;
    const char* expected;
  };
  const Case cases[] = {
      {{840, 360}, "swipeEnd2"},  // right
      {{440, 360}, "swipeEnd1"},  // left
      {{640, 560}, "swipeEnd3"},  // up (y grows upwards)
      {{640, 160}, "swipeEnd4"},  // down
      {{800, 300}, "swipeEnd2"},  // mostly right
      {{560, 420}, "swipeEnd1"},  // mostly left, a little up
  };
  for (const Case& c : cases) {
    recorder.log.clear();
    Input::InjectDown({640, 360});
    engine.RunFrames(1);
    // Halfway, then back out and on to the end: only start and end count.
    Input::InjectMove({640 + (c.to.x - 640) * 0.5f, 360 + (c.to.y - 360) * 0.5f});
    engine.RunFrames(1);
    Input::InjectMove(c.to);
    Input::InjectUp(c.to);
    engine.RunFrames(1);
    std::vector<std::string> ends;
    for (auto& e : recorder.log) {
      if (e.find("swipeEnd") != std::string::npos) ends.push_back(e.substr(e.find(':') + 1));
    }
    EXPECT_EQ(ends, std::vector<std::string>{c.expected}) << c.to.x << "," << c.to.y;
    // The swipe end comes before the up of the same touch.
    ASSERT_GE(recorder.log.size(), 2u);
    EXPECT_NE(recorder.log[recorder.log.size() - 2].find("swipeEnd"), std::string::npos);
  }
}

TEST_F(InputTest, MovementBelowTheThresholdIsATapNotASwipe) {
  InputSystem::Get().SetSwipeThreshold(20);
  Input::InjectDown({640, 360});
  engine.RunFrames(1);
  Input::InjectMove({655, 360});
  engine.RunFrames(1);
  Input::InjectUp({655, 360});
  engine.RunFrames(1);
  EXPECT_EQ(recorder.log, (std::vector<std::string>{"1:start", "2:down", "3:up"}));
}

TEST_F(InputTest, GesturesSwitchedOffReportNothingAndATouchStartedThenStaysSilent) {
  Input::SetGesturesEnabled(false);
  Input::InjectDown({100, 100});
  engine.RunFrames(2);
  // Switched back on mid-touch: the touch never started for the listeners.
  Input::SetGesturesEnabled(true);
  engine.RunFrames(2);
  Input::InjectUp({300, 100});
  engine.RunFrames(1);
  EXPECT_TRUE(recorder.log.empty());

  // Off in the middle of a reported touch: its reports stop there.
  Input::InjectDown({100, 100});
  engine.RunFrames(2);
  Input::SetGesturesEnabled(false);
  engine.RunFrames(2);
  Input::InjectUp({100, 100});
  engine.RunFrames(1);
  EXPECT_EQ(recorder.log, (std::vector<std::string>{"6:start", "7:down"}));
}

TEST_F(InputTest, ListenersJoinOnceLeaveSafelyAndDeadOnesAreSkipped) {
  static int calls[2];
  struct Listener : Component {
    int index = 0;
    void OnStart(const Gesture&) { ++calls[index]; }
  };
  calls[0] = calls[1] = 0;
  GameObject* ga = CreateGameObject("a");
  auto* a = ga->AddComponent<Listener>();
  auto* b = CreateGameObject("b")->AddComponent<Listener>();
  b->index = 1;
  InputSystem& in = InputSystem::Get();
  Listeners<Gesture>& starts = in.onTouchStart;
  int token = 0;
  // Called first, it throws b out while the list is being called.
  starts.Add(static_cast<const void*>(&token),
             [&](const Gesture&) { starts.Remove(b, &Listener::OnStart); });
  starts.Remove(b, &Listener::OnStart);  // not joined yet: nothing happens
  starts.Add(a, &Listener::OnStart);
  starts.Add(a, &Listener::OnStart);  // twice: still one entry
  starts.Add(b, &Listener::OnStart);
  EXPECT_EQ(starts.size(), 4u);  // the recorder, the token, a, b

  Input::InjectDown({1, 1});
  Input::InjectUp({1, 1});
  engine.RunFrames(1);
  EXPECT_EQ(calls[0], 1);
  EXPECT_EQ(calls[1], 0);

  // Destroyed without leaving: skipped, and dropped from the list.
  Destroy(ga);
  engine.RunFrames(1);
  Input::InjectDown({1, 1});
  Input::InjectUp({1, 1});
  engine.RunFrames(1);
  EXPECT_EQ(calls[0], 1);
  EXPECT_EQ(starts.size(), 2u);
}

TEST_F(InputTest, BackKeyIsReportedOnTheFrameOfItsReleaseNotWhileHeld) {
  for (InputKey back : {InputKey::Escape, InputKey::Back}) {
    Input::InjectKeyDown(back);
    engine.RunFrames(1);
    EXPECT_TRUE(Input::GetKeyDown(InputKey::Escape));
    EXPECT_FALSE(Input::BackReleased());
    engine.RunFrames(3);
    EXPECT_TRUE(Input::GetKey(InputKey::Escape));
    EXPECT_FALSE(Input::GetKeyDown(InputKey::Escape));
    EXPECT_FALSE(Input::GetKeyUp(InputKey::Escape));
    Input::InjectKeyUp(back);
    engine.RunFrames(1);
    EXPECT_TRUE(Input::GetKeyUp(InputKey::Escape));
    EXPECT_TRUE(Input::BackReleased());
    EXPECT_FALSE(Input::GetKey(InputKey::Escape));
    engine.RunFrames(1);
    EXPECT_FALSE(Input::BackReleased());
  }
  // Pressed and released between two frames: both edges show in the one frame.
  Input::InjectKeyDown(InputKey::Escape);
  Input::InjectKeyUp(InputKey::Escape);
  engine.RunFrames(1);
  EXPECT_TRUE(Input::GetKeyDown(InputKey::Escape));
  EXPECT_TRUE(Input::BackReleased());
}

TEST_F(InputTest, HorizontalAxisEasesTowardsTheKeysAndSnapsOnReversal) {
  Input::InjectKeyDown(InputKey::Right);
  engine.RunFrames(10);
  EXPECT_FLOAT_EQ(Input::GetAxisRaw("Horizontal"), 1);
  EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.5f, 1e-4);
  engine.RunFrames(30);
  EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 1);
  Input::InjectKeyUp(InputKey::Right);
  Input::InjectKeyDown(InputKey::Left);
  engine.RunFrames(1);
  EXPECT_NEAR(Input::GetAxis("Horizontal"), -0.05f, 1e-4);
  Input::InjectKeyUp(InputKey::Left);
  engine.RunFrames(60);
  EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 0);
}

TEST_F(InputTest, PrimaryDownIsTrueOnlyInTheFrameOfTheTap) {
  Input::InjectDown({5, 5}, 1);
  engine.RunFrames(1);
  EXPECT_TRUE(Input::PrimaryDown());
  EXPECT_TRUE(Input::GetMouseButton(0));
  engine.RunFrames(1);
  EXPECT_FALSE(Input::PrimaryDown());
  EXPECT_TRUE(Input::GetMouseButton(0));
  Input::InjectUp({5, 5}, 1);
  engine.RunFrames(1);
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_FALSE(Input::GetMouseButton(0));
}

// The interface's router claims touches that start in the left half of the screen.
struct LeftHalfRouter : TouchRouter {
  std::vector<std::string> log;
  bool TouchBegan(int, Vec2 s) override {
    if (s.x >= 640) return false;
    log.push_back("began");
    return true;
  }
  void TouchMoved(int, Vec2) override { log.push_back("moved"); }
  void TouchEnded(int, Vec2) override { log.push_back("ended"); }
};

TEST_F(InputTest, TouchTheInterfaceTakesNeverReachesTheWorld) {
  LeftHalfRouter router;
  InputSystem::Get().SetTouchRouter(&router);
  Input::InjectDown({100, 100});
  engine.RunFrames(1);
  // Dragged over to the world's half: still the interface's touch.
  Input::InjectMove({900, 100});
  engine.RunFrames(2);
  Input::InjectUp({900, 100});
  engine.RunFrames(1);
  EXPECT_TRUE(recorder.log.empty());
  EXPECT_EQ(router.log, (std::vector<std::string>{"began", "moved", "ended"}));

  Input::InjectDown({900, 100});
  engine.RunFrames(1);
  Input::InjectUp({900, 100});
  engine.RunFrames(1);
  EXPECT_EQ(recorder.log, (std::vector<std::string>{"5:start", "6:up"}));
  InputSystem::Get().SetTouchRouter(nullptr);
}

}  // namespace
