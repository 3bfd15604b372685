/*
 * Runs tweens through a real Engine and checks values, handles and callbacks at exact frames. A
 * frame is 1/60 second, so 60 frames are one second at time scale 1, and the frame counts in the
 * tests follow from that. A tween is made on a transform, a named property or a plain setter, set
 * up by chained calls on its handle, and then moved on only by RunFrames(). Named properties work
 * because they are registered once, before the tests run. Callbacks capture locals by reference,
 * so a tween must not outlive the variables it writes to.
 */
#include <gtest/gtest.h>

#include "tests/support/LogCapture.h"

#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenProperties.h"
#include "platform/tween/Tweens.h"

using namespace eng;

namespace {

// Stands in for the game's master object: a time factor and two sky colours that
// are tweened by name.
class Master : public Component {
 public:
  float time = 1;
  Color top, bottom;
  float Time() const { return time; }
  void SetTime(float t) { time = t; }
};
class SubMaster : public Master {};

// The value itself does not matter; initialising it runs the registrations. They cover three ways
// to give access: member functions, a pair of lambdas, and a data member with a setter lambda.
const bool kMasterProperties = [] {
  TweenProperties::Register<Master>("_time", &Master::Time, &Master::SetTime);
  TweenProperties::Register<Master>(
      "Top", [](Master& m) { return m.top; }, [](Master& m, Color c) { m.top = c; });
  TweenProperties::Register<Master>("Bottom", &Master::bottom,
                                    [](Master& m, Color c) { m.bottom = c; });
  return true;
}();

// Collects warnings so that a test can show bad input is reported, not crashed on.
struct LogCapture : test_support::LogCapture {
  // Listens from Info up, so the tests that count lines would also notice messages milder than a
  // warning.
  LogCapture() : test_support::LogCapture(LogLevel::Info) {}
};

class TweenTest : public ::testing::Test {
 protected:
  static float X(GameObject* g) { return g->transform().localPosition().x; }
  GameObject* Make(const char* name, Transform* parent = nullptr) {
    return CreateGameObject(name, parent);
  }
  // gtest builds a new fixture object for each test, so no tween is carried over from one Engine
  // to the next.
  Engine engine;
};

TEST_F(TweenTest, UnscaledRunsAtTimeScaleZeroScaledStalls) {
  GameObject* scaled = Make("scaled");
  GameObject* unscaled = Make("unscaled");
  TweenHandle s = Tween::MoveLocal(scaled->transform(), {1, 0, 0}, 1);
  TweenHandle u = Tween::MoveLocal(unscaled->transform(), {1, 0, 0}, 1).SetUnscaled();
  Time::SetTimeScale(0);

  // Half a second of real time. The scaled tween gets no time at all, while the unscaled one is
  // halfway.
  engine.RunFrames(30);
  EXPECT_EQ(X(scaled), 0);
  EXPECT_NEAR(X(unscaled), 0.5f, 1e-4f);
  engine.RunFrames(29);
  EXPECT_TRUE(u.IsRunning());
  engine.RunFrames(1);  // exactly one second of real time
  EXPECT_FALSE(u.IsRunning());
  EXPECT_EQ(X(unscaled), 1);

  engine.RunFrames(120);
  EXPECT_TRUE(s.IsRunning());
  EXPECT_EQ(X(scaled), 0);
  // At double speed 30 frames make up the full second that the scaled tween still needs.
  Time::SetTimeScale(2);
  engine.RunFrames(30);
  EXPECT_FALSE(s.IsRunning());
  EXPECT_EQ(X(scaled), 1);
}

TEST_F(TweenTest, DelayWaitsThenReadsTheStartValue) {
  GameObject* g = Make("g");
  int done = 0;
  TweenHandle h =
      Tween::MoveLocal(g->transform(), {1, 0, 0}, 1).SetDelay(0.5f).OnComplete([&] { ++done; });
  engine.RunFrames(29);
  EXPECT_TRUE(h.IsRunning());
  // Moved during the delay: the tween starts from here, not from where it was made.
  g->transform().SetLocalPosition({10, 0, 0});
  // Frame 60 is 0.5 s after the delay ended, halfway from 10 to 1, which is 5.5. Starting from the
  // old place would give 0.5.
  engine.RunFrames(31);
  EXPECT_NEAR(X(g), 5.5f, 1e-4f);
  engine.RunFrames(29);
  EXPECT_EQ(done, 0);
  engine.RunFrames(1);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(X(g), 1);
}

TEST_F(TweenTest, LoopsAndPingPongOnTheFrameClock) {
  struct Case {
    const char* name;
    int loops;
    // With ping-pong one loop is the way there and back, so two loops of a 1 s tween take 240
    // frames and end on the start value. At frame 75 the tween is 0.25 s into the way back, at
    // 0.75.
    bool pingPong;
    std::vector<std::pair<int, float>> probes;  // frame -> value
    int endFrame;                               // -1: never
    float endValue;
  };
  const Case cases[] = {
      {"restart x3", 3, false, {{30, 0.5f}, {90, 0.5f}, {135, 0.25f}}, 180, 1},
      {"ping-pong x2", 2, true, {{30, 0.5f}, {75, 0.75f}, {150, 0.5f}, {225, 0.25f}}, 240, 0},
      {"ping-pong forever",
       -1,
       true,
       {{30, 0.5f}, {615, 0.25f}, {675, 0.75f}, {1230, 0.5f}},
       -1,
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Outside the range 0 to 1, so a setter that never ran would be noticed.
    float v = -1;
    int done = 0;
    int frame = 0;
    TweenHandle h = Tween::FloatFromTo(nullptr, 0, 1, 1, [&](float x) { v = x; })
                        .SetLoops(c.loops)
                        .SetPingPong(c.pingPong)
                        .OnComplete([&] { ++done; });
    for (auto [at, value] : c.probes) {
      // Probes are frames counted from the start, so only the difference to the last one is run;
      // they must be in rising order.
      engine.RunFrames(at - frame);
      frame = at;
      EXPECT_NEAR(v, value, 1e-4f) << "frame " << at;
    }
    if (c.endFrame < 0) {
      EXPECT_TRUE(h.IsRunning());
      // An endless tween would go on writing to v after this pass of the loop has ended, so it has
      // to be stopped here.
      h.Kill();
      continue;
    }
    // Stops one frame short of the end, to pin completion to the exact frame.
    engine.RunFrames(c.endFrame - 1 - frame);
    EXPECT_EQ(done, 0);
    engine.RunFrames(1);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(v, c.endValue);
    // Another second shows that a finished tween does not complete again.
    engine.RunFrames(60);
    EXPECT_EQ(done, 1);
  }
}

TEST_F(TweenTest, CompleteJumpsToTheEndOnceKillStopsWithoutCompletion) {
  GameObject* g = Make("g");
  int completed = 0, killed = 0;
  TweenHandle c =
      Tween::ScaleLocal(g->transform(), 3.0f, 2).SetDelay(1).OnComplete([&] { ++completed; });
  TweenHandle k = Tween::MoveLocal(g->transform(), {4, 0, 0}, 2).OnComplete([&] { ++killed; });
  engine.RunFrames(30);

  // Skips the rest of the delay and the whole run: the end value is written and OnComplete called
  // at once. The second Complete() below must not call it again.
  c.Complete();  // still inside its delay
  EXPECT_EQ(g->transform().localScale(), (Vec3{3, 3, 3}));
  EXPECT_EQ(completed, 1);
  c.Complete();
  EXPECT_FALSE(c.IsRunning());

  k.Kill();
  float stopped = X(g);
  // 30 frames are a quarter of the 2 s, so the move stands at 1 of 4. Kill() leaves it there,
  // without going to the end or back to the start.
  EXPECT_NEAR(stopped, 1.0f, 1e-4f);
  engine.RunFrames(180);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(killed, 0);
  EXPECT_EQ(X(g), stopped);
  EXPECT_EQ(Tweens::Count(), 0);
}

TEST_F(TweenTest, PunchSwingsAndEndsOnTheStartValue) {
  GameObject* g = Make("g");
  Tween::ScaleLocal(g->transform(), Vec3{2, 2, 1}, 1).SetEase(Ease::Punch);
  engine.RunFrames(5);  // u = 1/12, near the first peak
  // Punch swings around the start and uses the target only as its strength. At u = 1/12 the curve
  // is about 0.55, so x is about 1 + 0.55 * (2 - 1) = 1.55; z has a target equal to its start and
  // does not move.
  EXPECT_GT(g->transform().localScale().x, 1.4f);
  EXPECT_EQ(g->transform().localScale().z, 1);
  engine.RunFrames(55);
  EXPECT_EQ(g->transform().localScale(), Vec3::one());
}

TEST_F(TweenTest, KillAllOnATargetLeavesOtherTargets) {
  GameObject* a = Make("a");
  GameObject* b = Make("b");
  auto* master = a->AddComponent<Master>();
  TweenHandle aMove = Tween::MoveLocal(a->transform(), {1, 0, 0}, 1);
  TweenHandle aTime = Tween::Property(*master, "_time", 0, 1);
  // A timer changes nothing, but with an owner it is found by KillAll() on that owner.
  TweenHandle aOwned = Tween::Timer(1, master);
  Tween::MoveLocal(b->transform(), {1, 0, 0}, 1);
  TweenHandle free = Tween::Timer(1);

  Tweens::KillAll(*master);  // that component's tweens only
  EXPECT_TRUE(aMove.IsRunning());
  EXPECT_FALSE(aTime.IsRunning());
  EXPECT_FALSE(aOwned.IsRunning());

  Tween::ScaleLocal(a->transform(), 2.0f, 1);
  // Given the whole object, this takes the tweens on its transform too, both the old move and the
  // new scale. The move on b and the timer without an owner are the 2 left.
  Tweens::KillAll(*a);
  EXPECT_FALSE(aMove.IsRunning());
  EXPECT_EQ(Tweens::Count(), 2);
  engine.RunFrames(60);
  EXPECT_EQ(X(a), 0);
  EXPECT_EQ(X(b), 1);
  EXPECT_FALSE(free.IsRunning());
}

TEST_F(TweenTest, DestroyedTargetEndsSilently) {
  GameObject* parent = Make("parent");
  GameObject* child = Make("child", &parent->transform());
  GameObject* other = Make("other");
  int done = 0;
  TweenHandle onChild =
      Tween::MoveLocal(child->transform(), {1, 0, 0}, 1).OnComplete([&] { ++done; });
  TweenHandle onMaster =
      Tween::Property(*child->AddComponent<Master>(), "_time", 0, 1).OnComplete([&] { ++done; });
  // A per-update call that destroys its own target at once.
  TweenHandle selfDestroying = Tween::MoveLocal(other->transform(), {1, 0, 0}, 1)
                                   .OnUpdate([&](float) { DestroyImmediate(other); })
                                   .OnComplete([&] { ++done; });
  engine.RunFrames(10);
  // Only the parent is destroyed; the child and its Master go with it, and the next frame ends
  // their tweens.
  Destroy(parent);
  engine.RunFrames(1);
  EXPECT_FALSE(onChild.IsRunning());
  EXPECT_FALSE(onMaster.IsRunning());
  EXPECT_FALSE(selfDestroying.IsRunning());
  onChild.Complete();  // a handle to a dead tween is a safe no-op
  onChild.SetEase(Ease::QuadIn).SetDelay(1).Kill();
  engine.RunFrames(60);
  // None of the three reached its end, so losing the target does not count as completion.
  EXPECT_EQ(done, 0);
  EXPECT_EQ(Tweens::Count(), 0);
}

TEST_F(TweenTest, MainSceneReloadKillsEveryTweenEvenOnKeptObjects) {
  GameObject* kept = Make("kept");
  // Keeps the object alive through the reload, so the tween can only have ended because the reload
  // cleared it, not because its target went away.
  DontDestroyOnLoad(kept);
  TweenHandle h = Tween::MoveLocal(kept->transform(), {1, 0, 0}, 1);
  TweenHandle t = Tween::Timer(1);
  engine.RequestMainSceneReload();
  engine.RunFrames(1);
  EXPECT_FALSE(h.IsRunning());
  EXPECT_FALSE(t.IsRunning());
  float x = X(kept);
  engine.RunFrames(60);
  EXPECT_EQ(X(kept), x);
}

TEST_F(TweenTest, PropertyByNameAndGroupedColours) {
  GameObject* g = Make("g");
  auto* master = g->AddComponent<SubMaster>();  // registered on the base class
  Tween::Property(*master, "_time", 0.0001f, 1);
  Tween::PropertyColors(*master, {{"Top", Color(0, 0, 0, 1)}, {"Bottom", Color(1, 0, 0, 0)}}, 1);
  engine.RunFrames(30);
  // Halfway from the starting 1 to 0.0001.
  EXPECT_NEAR(master->time, 0.50005f, 1e-4f);
  EXPECT_NEAR(master->top.r, 0.5f, 1e-4f);
  EXPECT_NEAR(master->bottom.a, 0.5f, 1e-4f);
  // Its start and target are both 1, so this channel stays put while alpha fades.
  EXPECT_NEAR(master->bottom.r, 1, 1e-6f);
  engine.RunFrames(30);
  EXPECT_EQ(master->time, 0.0001f);

  LogCapture log;
  TweenHandle bad = Tween::Property(*master, "Blur", 0, 1);
  // The unknown name is logged and left out, and the rest of the group still runs. A single
  // property with an unknown name, as above, gives a handle that is not running.
  TweenHandle half = Tween::PropertyColors(*master, {{"Nope", Color()}, {"Top", Color()}}, 1);
  EXPECT_FALSE(bad.IsRunning());
  EXPECT_TRUE(half.IsRunning());
  // ASSERT rather than EXPECT, because the lines are read by index next.
  ASSERT_EQ(log.lines.size(), 2u);
  EXPECT_NE(log.lines[0].find("\"Blur\""), std::string::npos);
  EXPECT_NE(log.lines[1].find("\"Nope\""), std::string::npos);
}

TEST_F(TweenTest, RelativeTargetsAndShortWayRound) {
  GameObject* g = Make("g");
  g->transform().SetLocalPosition({1, 0, 0});
  g->transform().SetLocalEulerAngles({0, 0, -10});  // reads back as 350
  Tween::MoveLocal(g->transform(), {2, 0, 0}, 1).SetRelative();
  Tween::RotateLocal(g->transform(), {0, 0, 0}, 1);
  engine.RunFrames(30);
  // From 350 to 0 the short way is 10 degrees up, so halfway is 355. Blending the plain numbers
  // would give 175.
  EXPECT_NEAR(g->transform().localEulerAngles().z, 355, 1e-2f);
  engine.RunFrames(30);
  EXPECT_NEAR(X(g), 3, 1e-5f);

  // Relative angles turn by exactly the amount asked: a full spin.
  Tween::RotateLocal(g->transform(), {0, 0, 360}, 1).SetRelative();
  engine.RunFrames(30);
  EXPECT_NEAR(g->transform().localEulerAngles().z, 180, 1e-2f);
}

TEST_F(TweenTest, OverlappingTweensNewestWinsAndManyRunTogether) {
  GameObject* g = Make("g");
  Tween::MoveLocal(g->transform(), {10, 0, 0}, 1);
  Tween::MoveLocal(g->transform(), {-10, 0, 0}, 1);
  std::vector<GameObject*> crowd;
  // Sized once before the setters are made, and never resized while the tweens write to it.
  std::vector<float> alpha(25, 1);
  for (int i = 0; i < 25; ++i) {
    crowd.push_back(Make("c"));
    Tween::MoveLocal(crowd.back()->transform(), {float(i), 0, 0}, 0.5f).SetEase(Ease::QuadInOut);
    Tween::AlphaTo(
        crowd.back(), [&alpha, i] { return Color(1, 1, 1, alpha[i]); },
        [&alpha, i](Color c) { alpha[i] = c.a; }, 0, 1);
  }
  // 25 moves and 25 fades, plus both moves on g: the newer one does not remove the older.
  EXPECT_EQ(Tweens::Count(), 52);
  engine.RunFrames(30);
  // Both moves are halfway, at 5 and -5. The newer one writes last, so its value stays.
  EXPECT_NEAR(X(g), -5, 1e-4f);
  for (int i = 0; i < 25; ++i) {
    EXPECT_EQ(X(crowd[i]), float(i));
    EXPECT_NEAR(alpha[i], 0.5f, 1e-4f);
  }
}

TEST_F(TweenTest, CallbacksMayChainKillAndMakeTweens) {
  GameObject* g = Make("g");
  std::vector<int64_t> finished;
  TweenHandle second;
  Tween::MoveLocal(g->transform(), {1, 0, 0}, 1).OnComplete([&] {
    finished.push_back(Time::frameCount());
    second = Tween::MoveLocal(g->transform(), {2, 0, 0}, 1).OnComplete([&] {
      finished.push_back(Time::frameCount());
    });
  });
  // Ends itself from its own update call, and clears the board from another.
  TweenHandle self;
  // The lambda holds self by reference and reads it only when frames run, by which time the handle
  // has been assigned.
  self = Tween::Timer(5).OnUpdate([&](float) { self.Kill(); });
  Tween::Timer(0.5f).OnComplete([] { Tweens::KillAll(); });
  engine.RunFrames(1);
  EXPECT_FALSE(self.IsRunning());
  engine.RunFrames(29);  // KillAll at 0.5 s also takes the first move
  EXPECT_TRUE(finished.empty());
  EXPECT_EQ(Tweens::Count(), 0);

  Tween::MoveLocal(g->transform(), {1, 0, 0}, 1).OnComplete([&] {
    finished.push_back(Time::frameCount());
    Tween::MoveLocal(g->transform(), {2, 0, 0}, 1).OnComplete([&] {
      finished.push_back(Time::frameCount());
    });
  });
  int64_t start = Time::frameCount();
  engine.RunFrames(120);
  ASSERT_EQ(finished.size(), 2u);
  // The second move is made inside the first one's completion at frame 60 and ends exactly 60
  // frames later, so chaining neither loses nor gains a frame.
  EXPECT_EQ(finished[0] - start, 60);
  EXPECT_EQ(finished[1] - start, 120);
  EXPECT_EQ(X(g), 2);
}

TEST_F(TweenTest, ShakeJittersInsideItsStrengthAndLeavesThePlace) {
  // A fixed seed gives the same jitter on each run.
  Random::Seed(7);
  GameObject* g = Make("g");
  g->transform().SetPosition({1, 2, 0});
  g->transform().SetLocalScale({1, 1, 1});
  Tween::ShakeAndPunchScale(g->transform(), 1, {0.2f, 0.3f, 0}, {1.5f, 1.5f, 1});
  Vec3 last = g->transform().position();
  int moved = 0;
  // Looks at all frames but the last. On frame 60 the shake ends and the object must be back in
  // its place.
  for (int i = 0; i < 59; ++i) {
    engine.RunFrames(1);
    Vec3 p = g->transform().position();
    EXPECT_LE(std::abs(p.x - 1), 0.2f + 1e-5f);
    EXPECT_LE(std::abs(p.y - 2), 0.3f + 1e-5f);
    EXPECT_EQ(p.z, 0);
    moved += !(p == last);
    last = p;
  }
  // Leaves room for a few frames in which the position does not change.
  EXPECT_GT(moved, 50);
  engine.RunFrames(1);
  EXPECT_NEAR(g->transform().position().x, 1, 1e-5f);
  EXPECT_NEAR(g->transform().position().y, 2, 1e-5f);
  EXPECT_EQ(g->transform().localScale(), Vec3::one());
}

TEST_F(TweenTest, BadLengthsEndAtOnceWithAWarning) {
  LogCapture log;
  float v = 0;
  int done = 0;
  Tween::FloatFromTo(nullptr, 0, 1, -1, [&](float x) { v = x; }).OnComplete([&] { ++done; });
  // NaN stands for a length that fails comparisons, and endless loops must not keep such a tween
  // alive. The setter adds instead of assigning, so v = 2 means the first tween wrote 1 and the
  // second added 1 in total.
  Tween::FloatFromTo(nullptr, 0, 1, std::nanf(""), [&](float x) { v += x; })
      .SetLoops(-1)
      .OnComplete([&] { ++done; });
  engine.RunFrames(1);
  EXPECT_EQ(done, 2);
  EXPECT_EQ(v, 2);
  EXPECT_EQ(log.lines.size(), 2u);
}

}  // namespace
