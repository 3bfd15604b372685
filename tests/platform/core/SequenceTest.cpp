/*
 * Checks when sequences, which are coroutines run by a component, start, wait, nest and stop. The
 * host component writes each step down with the frame it ran in, and the tests start its
 * sequences, run a number of frames and compare the log. Starting a sequence runs it to its first
 * wait straight away, so those steps carry the frame of the start. The expected numbers rest on 60
 * frames to the second.
 */
#include <gtest/gtest.h>

#include "TestComponents.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

using namespace eng;

namespace {

// Records the frame at which each step of its sequences ran.
class Host : public Component {
 public:
  std::vector<std::pair<std::string, int64_t>> log;
  void Mark(const std::string& what) { log.emplace_back(what, Time::frameCount()); }

  Sequence WaitScaled(double s) {
    Mark("begin");
    co_await WaitForSeconds(s);
    Mark("end");
  }
  Sequence WaitReal(double s) {
    Mark("begin");
    co_await WaitForSecondsRealtime(s);
    Mark("end");
  }
  Sequence Inner() {
    Mark("inner-begin");
    co_await NextFrame();
    Mark("inner-end");
  }
  Sequence Outer() {
    Mark("outer-begin");
    co_await Inner();
    Mark("outer-after-inner");
    co_await Inner();
    Mark("outer-end");
  }
  Sequence Forever() {
    for (;;) {
      Mark("tick");
      co_await WaitForSeconds(0.01);
    }
  }
  bool flag = false;
  Sequence UntilFlag() {
    co_await WaitUntil([this] { return flag; });
    Mark("flag");
  }

  // The game's state pattern: setting the mode starts that mode's sequence at once
  // (earlier ones run on), and a sequence may set the mode itself.
  int mode = 0;
  void SetMode(int m) {
    if (m == mode) return;
    // The mode is set before its sequence starts, because the sequence runs at once and may call
    // back here. Set afterwards, it would undo that: SetMode(1) would put 1 over the 2 set from
    // inside.
    mode = m;
    StartSequence(ModeSeq(m));
  }
  Sequence ModeSeq(int m) {
    Mark("mode" + std::to_string(m) + "-begin");
    if (m == 1) SetMode(2);  // re-entered from the sequence it started
    Mark("mode" + std::to_string(m) + "-after");
    co_await NextFrame();
    Mark("mode" + std::to_string(m) + "-end");
  }
};

class Sequences : public ::testing::Test {
 protected:
  Host* MakeHost() { return CreateGameObject("host")->AddComponent<Host>(); }
  int64_t EndFrame(Host* h) {
    for (auto& [what, frame] : h->log) {
      if (what == "end") return frame;
    }
    // No `end` entry yet: the wait has not finished.
    return -1;
  }
  Engine engine;
};

TEST_F(Sequences, StartRunsToTheFirstWaitAtOnce) {
  Host* h = MakeHost();
  h->StartSequence(h->WaitScaled(1.0));
  ASSERT_EQ(h->log.size(), 1u);
  EXPECT_EQ(h->log[0].second, 0);
}

TEST_F(Sequences, ScaledWaitsStretchWithTheTimeScale) {
  struct Case {
    float scale;
    int64_t frame;
  };
  // One second of game time at 60 frames per real second.
  for (Case c : {Case{1.0f, 60}, Case{0.5f, 120}, Case{2.0f, 30}}) {
    // A new engine for each case starts counting frames from 0, so the expected frame is the
    // length of the wait: at scale 0.5 a frame adds 1/120 s, and 1 s takes 120.
    Engine e;
    Time::SetTimeScale(c.scale);
    Host* h = CreateGameObject("host")->AddComponent<Host>();
    h->StartSequence(h->WaitScaled(1.0));
    e.RunFrames(200);
    EXPECT_EQ(EndFrame(h), c.frame) << "time scale " << c.scale;
  }
}

TEST_F(Sequences, NearZeroScaleFreezesGameWaitsButNotRealOnes) {
  Time::SetTimeScale(0.0001f);
  Host* scaled = MakeHost();
  Host* real = MakeHost();
  scaled->StartSequence(scaled->WaitScaled(0.5));
  real->StartSequence(real->WaitReal(0.5));
  engine.RunFrames(600);
  // 600 frames are 10 real seconds but only 0.001 s of game time, far short of 0.5; the real wait
  // ends at frame 0.5 * 60 = 30.
  EXPECT_EQ(EndFrame(scaled), -1);
  EXPECT_EQ(EndFrame(real), 30);
}

TEST_F(Sequences, WaitsShorterThanAFrameResumeOncePerFrame) {
  Host* h = MakeHost();
  h->StartSequence(h->Forever());
  engine.RunFrames(10);
  // Time left over from a wait is not made up: 10 frames last about 0.167 s, room for 16 waits of
  // 0.01 s, but only 10 ticks follow the first.
  EXPECT_EQ(h->log.size(), 11u);  // the first tick at start, then one per frame
}

TEST_F(Sequences, NestedSequencesRunInOrder) {
  Host* h = MakeHost();
  SeqHandle s = h->StartSequence(h->Outer());
  engine.RunFrames(3);
  // An awaited sequence starts in the frame that awaits it, and its end resumes the outer one in
  // the same frame, so nesting adds no frames of its own.
  std::vector<std::pair<std::string, int64_t>> expect{
      {"outer-begin", 0}, {"inner-begin", 0}, {"inner-end", 1}, {"outer-after-inner", 1},
      {"inner-begin", 1}, {"inner-end", 2},   {"outer-end", 2}};
  EXPECT_EQ(h->log, expect);
  EXPECT_FALSE(s.IsRunning());
}

TEST_F(Sequences, DeactivationStopsAndReactivationDoesNotRestart) {
  Host* h = MakeHost();
  SeqHandle s = h->StartSequence(h->Forever());
  engine.RunFrames(2);
  h->gameObject().SetActive(false);
  EXPECT_FALSE(s.IsRunning());
  size_t ticks = h->log.size();
  h->gameObject().SetActive(true);
  engine.RunFrames(5);
  EXPECT_EQ(h->log.size(), ticks);
}

TEST_F(Sequences, StopByHandleAndDestroyOfTheHost) {
  Host* h = MakeHost();
  SeqHandle a = h->StartSequence(h->Forever());
  SeqHandle b = h->StartSequence(h->Forever());
  h->StopSequence(a);
  EXPECT_FALSE(a.IsRunning());
  EXPECT_TRUE(b.IsRunning());
  Destroy(&h->gameObject());
  engine.RunFrames(1);
  EXPECT_FALSE(b.IsRunning());
}

TEST_F(Sequences, StateSetterReenteredFromItsOwnSequence) {
  Host* h = MakeHost();
  h->SetMode(1);
  EXPECT_EQ(h->mode, 2);
  engine.RunFrames(2);
  // Mode 2's first step runs inside mode 1's, before mode 1 goes on.
  std::vector<std::pair<std::string, int64_t>> expect{{"mode1-begin", 0}, {"mode2-begin", 0},
                                                      {"mode2-after", 0}, {"mode1-after", 0},
                                                      {"mode1-end", 1},   {"mode2-end", 1}};
  EXPECT_EQ(h->log, expect);
}

TEST_F(Sequences, UntilIsPolledFromTheNextFrame) {
  Host* h = MakeHost();
  h->flag = true;
  h->StartSequence(h->UntilFlag());
  // The flag is already true, yet the condition is not tested at the start.
  EXPECT_TRUE(h->log.empty());
  engine.RunFrames(1);
  ASSERT_EQ(h->log.size(), 1u);
  EXPECT_EQ(h->log[0].second, 1);
}

TEST_F(Sequences, AwaitingAnotherRunningSequence) {
  struct Waiter : Component {
    SeqHandle other;
    bool done = false;
    Sequence Wait() {
      co_await other;
      done = true;
    }
  };
  Host* h = MakeHost();
  auto* w = h->gameObject().AddComponent<Waiter>();
  w->other = h->StartSequence(h->WaitScaled(0.1));
  w->StartSequence(w->Wait());
  // The 0.1 s wait takes 6 frames: 5 are too few, and 8 leave room for the waiter to resume after
  // it.
  engine.RunFrames(5);
  EXPECT_FALSE(w->done);
  engine.RunFrames(3);
  EXPECT_TRUE(w->done);
}

TEST_F(Sequences, FixedStepWaitResumesAfterTheNextStep) {
  struct Stepper : Component {
    int64_t stepSeen = -1;
    Sequence Run() {
      co_await WaitForFixedUpdate();
      stepSeen = Engine::Get().time().fixedStepCount;
    }
  };
  auto* s = CreateGameObject("s")->AddComponent<Stepper>();
  s->StartSequence(s->Run());
  engine.RunFrames(1);  // 1/60 s < 0.02 s: no step yet
  EXPECT_EQ(s->stepSeen, -1);
  // Two frames make about 0.033 s, which passes the 0.02 s step once.
  engine.RunFrames(1);
  EXPECT_EQ(s->stepSeen, 1);
}

}  // namespace
