/*
 * Runs small controllers, most of them built from JSON in the tests, and checks states, events,
 * fades, conditions, layers and animated properties. Make puts an Animator and a Recorder on a new
 * figure; the tests then step the engine and compare the recorded frame numbers or the sampled
 * pose. A normal frame is a sixtieth of a second, so a time in seconds multiplied by 60 and
 * rounded up gives the frame in which an event is due.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "AnimTestSupport.h"
#include "platform/anim/AnimLibrary.h"
#include "platform/anim/Animator.h"
#include "platform/render/VectorSprite.h"

using namespace eng;
using anim_test::Recorder;
using anim_test::Tinted;
using Strings = std::vector<std::string>;

namespace {

class AnimatorTest : public anim_test::AnimTest {
 protected:
  // A looping one-second state "Beat" whose clip marks events at the given times.
  Animator* MakeBeat(std::initializer_list<std::pair<float, const char*>> events,
                     bool loop = true) {
    std::string list;
    for (auto& [t, name] : events) {
      if (!list.empty()) list += ",";
      list +=
          "{\"time\":" + std::to_string(t) + ",\"function\":\"Mark\",\"string\":\"" + name + "\"}";
    }
    // The clip is added before the controller, which refers to it by name.
    AnimLibrary::Get().AddClipJson(
        "Beat", "{\"length\":1,\"loop\":" + std::string(loop ? "true" : "false") + ",\"events\":[" +
                    list + "]}");
    AnimLibrary::Get().AddControllerJson(
        "Beat", R"({"layers":[{"states":[{"name":"Beat","clip":"Beat"}]}]})");
    return Make("Beat");
  }
  Animator* Make(const std::string& controller) {
    GameObject* g = CreateGameObject("figure");
    // The member follows the latest figure only. A test that makes two figures can no longer reach
    // the first one's calls through it.
    recorder = g->AddComponent<Recorder>();
    // Set before the creation call runs, as a scene file would.
    g->SetActive(false);
    Animator* a = g->AddComponent<Animator>();
    a->controller = controller;
    g->SetActive(true);
    return a;
  }
  // Two looping states "Left" (2 s, x = 0) and "Right" (4 s, x = 10).
  Animator* MakeSides() {
    // Each side holds x still, so during a fade x is ten times the weight of "Right". The lengths
    // differ so that a fade measured against the wrong state takes a visibly different time.
    AnimLibrary::Get().AddClipJson("Left", R"({"length":2,"loop":true,"curves":[
        {"property":"localPosition.x","keys":[[0,0],[2,0]]}]})");
    AnimLibrary::Get().AddClipJson("Right", R"({"length":4,"loop":true,"curves":[
        {"property":"localPosition.x","keys":[[0,10],[4,10]]}]})");
    AnimLibrary::Get().AddControllerJson("Sides", R"({"layers":[{"states":[
        {"name":"Left","clip":"Left"},{"name":"Right","clip":"Right"}]}]})");
    return Make("Sides");
  }
  float X(Animator* a) { return a->transform().localPosition().x; }

  Recorder* recorder = nullptr;
};

// 0.74 s is 44.4 frames, so "b" falls in frame 45, and in frame 105 one pass later. The third "a"
// would come in frame 136, after the run has ended.
TEST_F(AnimatorTest, LoopingClipEventFiresOncePerPassInTheFrameThatPassesIt) {
  MakeBeat({{0.26f, "a"}, {0.74f, "b"}});
  engine.RunFrames(130);
  // 0.26 s is passed during frame 16 (15.6 frames), 1.26 s during frame 76, and so on.
  EXPECT_EQ(recorder->MarkFrames(), (Strings{"a@16", "b@45", "a@76", "b@105"}));
}

// An event on the exact end of a frame belongs to that frame: 0.5 s is frame 30 and 1 s is frame
// 60. The first frame also includes its own start, or the event at zero would be lost. The
// remaining 140 frames show that nothing repeats.
TEST_F(AnimatorTest, NonLoopingClipEventFiresOnceAndEventAtZeroFiresOnTheFirstFrame) {
  MakeBeat({{0.0f, "start"}, {0.5f, "middle"}, {1.0f, "end"}}, false);
  engine.RunFrames(200);
  EXPECT_EQ(recorder->MarkFrames(), (Strings{"start@1", "middle@30", "end@60"}));
}

TEST_F(AnimatorTest, EventOnAFrameBoundaryFiresOnceAndTheLoopSeamOnce) {
  // Quarter-second frames land exactly on the events: each belongs to one frame only.
  MakeBeat({{0.0f, "seam"}, {0.5f, "half"}});
  // Nine frames make 2.25 s. The end of one pass and the start of the next are the same instant,
  // so the seam fires once at 1 s (frame 4) and once at 2 s (frame 8).
  for (int i = 0; i < 9; ++i) engine.Frame(0.25);
  EXPECT_EQ(recorder->MarkFrames(), (Strings{"seam@1", "half@2", "seam@4", "half@6", "seam@8"}));
}

TEST_F(AnimatorTest, StatePlayedFromItsMiddleFiresOnlyTheEventsFromThere) {
  Animator* a = MakeBeat({{0.21f, "before"}, {0.5f, "start"}, {0.81f, "after"}});
  // The last argument is a share of the state, here 0.5 of one second. An event exactly at the
  // starting point still fires, and "after" follows 0.31 s later, which is 18.6 frames and so
  // frame 19.
  a->Play("Beat", 0, 0.5f);
  engine.RunFrames(30);
  EXPECT_EQ(recorder->MarkFrames(), (Strings{"start@1", "after@19"}));
  engine.RunFrames(15);
  // The next pass reaches the early event: 0.5 + 43 frames passes 1.21 s.
  EXPECT_EQ(recorder->MarkFrames(), (Strings{"start@1", "after@19", "before@43"}));
}

// Without a time, Play leaves a state that is already playing at 12 / 60 = 0.2. With an explicit 0
// it starts over, so the event at zero fires again in the next frame, the fourteenth.
TEST_F(AnimatorTest, PlayKeepsAPlayingStateUnlessGivenATime) {
  Animator* a = MakeBeat({{0.0f, "zero"}});
  engine.RunFrames(12);
  a->Play("Beat");
  EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.2f, 1e-4);
  engine.RunFrames(1);
  EXPECT_EQ(recorder->Marks(), (Strings{"zero"}));

  a->Play("Beat", 0, 0);
  EXPECT_EQ(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0);
  engine.RunFrames(1);
  EXPECT_EQ(recorder->MarkFrames(), (Strings{"zero@1", "zero@14"}));
}

TEST_F(AnimatorTest, EventHandlerThatSwitchesTheFigureOffStopsTheFrameEvents) {
  MakeBeat({{0.1f, "first"}, {0.11f, "second"}});
  // The handler runs inside the event call, so the figure goes off while the Animator is still at
  // work. The second event is due less than one frame later and must stay silent for the rest of
  // the run.
  recorder->onCall = [this](const anim_test::Call&) { recorder->gameObject().SetActive(false); };
  engine.RunFrames(60);
  EXPECT_EQ(recorder->Marks(), (Strings{"first"}));
}

// The amount is a share of the source state's length, or seconds when fixed is set.
struct FadeCase {
  const char* name;
  bool fixed;
  float amount;
  double seconds;  // how long the fade must take
};
void PrintTo(const FadeCase& c, std::ostream* os) { *os << c.name; }

class CrossFadeTest : public AnimatorTest, public ::testing::WithParamInterface<FadeCase> {};

TEST_P(CrossFadeTest, LastsItsShareOfTheSourceOrItsSeconds) {
  const FadeCase& c = GetParam();
  Animator* a = MakeSides();
  // One frame lets "Left" become the running state, so the fade has a source to measure its share
  // against.
  engine.RunFrames(1);
  if (c.fixed) {
    a->CrossFadeInFixedTime("Right", c.amount);
  } else {
    a->CrossFade("Right", c.amount);
  }
  // Half the fade in frames is its seconds times 30. For 0.5 s that is 15, and x is then 10 * 15 /
  // 30 = 5. For 0.25 s, 7.5 rounds to 8, and the expected x is 10 * 8 / 15, about 5.33.
  int half = static_cast<int>(std::lround(c.seconds * 30));
  engine.RunFrames(half);
  EXPECT_TRUE(a->IsInTransition(0));
  EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Left"));
  EXPECT_TRUE(a->GetNextAnimatorStateInfo(0).IsName("Right"));
  // The blend shows how far the fade has got: frames run over frames it takes.
  EXPECT_NEAR(X(a), 10.0 * half / (c.seconds * 60), 0.05);
  // The extra frame carries the run past the end of the fade, for example 15 + 16 = 31 frames for
  // a fade of 30.
  engine.RunFrames(half + 1);
  EXPECT_FALSE(a->IsInTransition(0));
  EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Right"));
  EXPECT_FLOAT_EQ(X(a), 10.0f);
}

INSTANTIATE_TEST_SUITE_P(Durations, CrossFadeTest,
                         ::testing::Values(
                             // A quarter of the two-second source: half a second, not a quarter
                             // second and not a quarter of the four-second destination.
                             FadeCase{"ShareOfSource", false, 0.25f, 0.5},
                             FadeCase{"WholeSource", false, 1.0f, 2.0},
                             FadeCase{"Seconds", true, 0.25f, 0.25},
                             FadeCase{"LongSeconds", true, 1.5f, 1.5}),
                         [](const auto& row) { return std::string(row.param.name); });

// The fade takes 30 frames and 31 are run in all, 16 of them after the second call. Had that call
// restarted the fade, it would still be going on. A fade to the state already reached must not
// begin either.
TEST_F(AnimatorTest, CrossFadeToTheStateAlreadyHeadedForDoesNotRestartIt) {
  Animator* a = MakeSides();
  a->CrossFadeInFixedTime("Right", 0.5f);
  engine.RunFrames(15);
  a->CrossFadeInFixedTime("Right", 0.5f);
  engine.RunFrames(16);
  EXPECT_FALSE(a->IsInTransition(0));
  a->CrossFade("Right", 0.5f);
  EXPECT_FALSE(a->IsInTransition(0));
}

TEST_F(AnimatorTest, SampleHeadOpensOnTheBoolAndClosesAfterTheClip) {
  // The lid and the eyes exist before the Animator is added, so the clips find the children they
  // animate. The empty error and warning lists at the end confirm that nothing was left
  // unresolved.
  GameObject* head = CreateGameObject("Head");
  GameObject* lid = CreateGameObject("Lid", &head->transform());
  GameObject* eyes = CreateGameObject("Eyes", &head->transform());
  lid->transform().SetLocalPosition({0, 0.5f, 0});
  auto* rec = head->AddComponent<Recorder>();
  head->SetActive(false);
  auto* a = head->AddComponent<Animator>();
  a->controller = "Head";
  head->SetActive(true);
  engine.RunFrames(10);
  EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
  EXPECT_FALSE(eyes->activeSelf());

  a->SetBool("Open", true);
  engine.RunFrames(1);
  EXPECT_TRUE(a->IsInTransition(0));
  engine.RunFrames(60);
  EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Open"));
  EXPECT_TRUE(eyes->activeSelf());
  // Angles are read back between 0 and 360, so a turn of -95 degrees appears as 265.
  EXPECT_NEAR(lid->transform().localEulerAngles().z, 360.0f - 95.0f, 0.1f);
  ASSERT_EQ(rec->Count("Stuk"), 1);
  EXPECT_EQ(rec->calls[0].intArg, 1);

  a->SetBool("Open", false);
  engine.RunFrames(20);
  EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
  EXPECT_FALSE(eyes->activeSelf());
  // Closing must not call the method again, so the count stays at the one call made while opening.
  EXPECT_EQ(rec->Count("Stuk"), 1);
  EXPECT_TRUE(errors.empty());
  EXPECT_TRUE(warnings.empty());
}

// States without a clip take their length from the controller. The zero durations make each switch
// complete within a single update, so one frame after a change is enough to see the new state.
TEST_F(AnimatorTest, BoolAndTriggerConditionsSwitchStatesAtTheNextUpdate) {
  AnimLibrary::Get().AddControllerJson("Walker", R"({
    "parameters":[{"name":"Run","type":"bool"},{"name":"Hit","type":"trigger"},
                  {"name":"Speed","type":"float","default":1}],
    "layers":[{"states":[{"name":"Idle","length":1,"loop":true},
                         {"name":"Run","length":0.5,"loop":true,"speedParameter":"Speed"},
                         {"name":"Hurt","length":0.5}],
      "transitions":[
        {"from":"Idle","to":"Run","duration":0,"conditions":[{"parameter":"Run"}]},
        {"from":"Run","to":"Idle","duration":0,"conditions":[{"parameter":"Run","mode":"ifNot"}]},
        {"from":"any","to":"Hurt","duration":0,"conditions":[{"parameter":"Hit"}]},
        {"from":"Hurt","to":"Idle","duration":0,"hasExitTime":true,"exitTime":1}]}]})");
  Animator* a = Make("Walker");
  engine.RunFrames(2);
  a->SetBool("Run", true);
  // Setting the parameter only stores it; the state changes when the next frame evaluates the
  // conditions.
  EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
  engine.RunFrames(1);
  EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Run"));
  a->SetFloat("Speed", 2);
  engine.RunFrames(6);
  // Six frames at double speed are 0.2 s of a state lasting 0.5 s, which gives 0.4. The frame that
  // made the switch adds no time of its own.
  EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 2 * 6 / 60.0 / 0.5, 1e-3);
  a->SetBool("Run", false);
  engine.RunFrames(1);
  EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Idle"));

  a->SetTrigger("Hit");
  engine.RunFrames(1);
  EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Hurt"));
  EXPECT_FALSE(a->GetBool("Hit"));  // used up by the transition
  // "Hurt" lasts 30 frames and may be left only at its full length, so 31 frames carry it just
  // past the exit time.
  engine.RunFrames(31);
  EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
}

// Each layer is mixed over the result below it: 0 * 0.5 + 10 * 0.5 = 5 at half weight. Weight 1
// hides the base completely and weight 0 leaves it untouched. The single keys hold their value for
// the whole clip.
TEST_F(AnimatorTest, LayersOverrideBelowThemByTheirWeight) {
  AnimLibrary::Get().AddClipJson("Zero", R"({"length":1,"loop":true,"curves":[
      {"property":"localPosition.x","keys":[[0,0]]}]})");
  AnimLibrary::Get().AddClipJson("Ten", R"({"length":1,"loop":true,"curves":[
      {"property":"localPosition.x","keys":[[0,10]]}]})");
  AnimLibrary::Get().AddControllerJson("Layered", R"({"layers":[
      {"name":"Base","states":[{"name":"Idle","clip":"Zero"}]},
      {"name":"Top","weight":0.5,"states":[{"name":"Push","clip":"Ten"}]}]})");
  Animator* a = Make("Layered");
  EXPECT_EQ(a->layerCount(), 2);
  EXPECT_EQ(a->GetLayerIndex("Top"), 1);
  engine.RunFrames(1);
  EXPECT_FLOAT_EQ(X(a), 5.0f);
  a->SetLayerWeight(1, 1);
  engine.RunFrames(1);
  EXPECT_FLOAT_EQ(X(a), 10.0f);
  a->SetLayerWeight(1, 0);
  engine.RunFrames(1);
  EXPECT_FLOAT_EQ(X(a), 0.0f);
}

TEST_F(AnimatorTest, ClipColoursReachARegisteredRendererProperty) {
  // The two colours differ in all channels but the first. Red staying at 1 while alpha reaches one
  // half after 30 frames shows that the text is read red first and alpha last.
  AnimLibrary::Get().AddClipJson("Fade", R"({"length":1,"curves":[
      {"type":"Tinted","property":"color","keys":[[0,"#ffffffff"],[1,"#ff000000"]]}]})");
  AnimLibrary::Get().AddControllerJson("Fade",
                                       R"({"layers":[{"states":[{"name":"F","clip":"Fade"}]}]})");
  GameObject* g = CreateGameObject("tinted");
  auto* tint = g->AddComponent<Tinted>();
  g->SetActive(false);
  g->AddComponent<Animator>()->controller = "Fade";
  g->SetActive(true);
  engine.RunFrames(30);
  EXPECT_NEAR(tint->color.r, 1.0f, 1e-4);
  EXPECT_NEAR(tint->color.g, 0.5f, 1e-2);
  EXPECT_NEAR(tint->color.a, 0.5f, 1e-2);
}

TEST_F(AnimatorTest, ClipAlphaFadesTheFirstRendererOfAChild) {
  // The path is relative to the figure, and the renderer type named in the clip must match the
  // VectorSprite on the child. After 45 of 60 frames alpha is 0.25, while the other channels keep
  // their values.
  AnimLibrary::Get().AddClipJson("Blink", R"({"length":1,"curves":[
      {"path":"Skin","type":"SpriteRenderer","property":"alpha","keys":[[0,1],[1,0]]}]})");
  AnimLibrary::Get().AddControllerJson("Blink",
                                       R"({"layers":[{"states":[{"name":"B","clip":"Blink"}]}]})");
  GameObject* g = CreateGameObject("ghost");
  auto* skin = CreateGameObject("Skin", &g->transform())->AddComponent<VectorSprite>();
  g->SetActive(false);
  g->AddComponent<Animator>()->controller = "Blink";
  g->SetActive(true);
  engine.RunFrames(45);
  EXPECT_NEAR(skin->color.a, 0.25f, 1e-2);
  EXPECT_FLOAT_EQ(skin->color.r, 1.0f);
}

// The state is read without a frame in between, so the restart cannot depend on the next update.
TEST_F(AnimatorTest, SwitchedOffAndOnStartsTheDefaultStateAgain) {
  Animator* a = MakeSides();
  a->Play("Right");
  engine.RunFrames(5);
  a->gameObject().SetActive(false);
  a->gameObject().SetActive(true);
  EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Left"));
  EXPECT_EQ(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0);
}

TEST_F(AnimatorTest, UnscaledAnimatorRunsWhileTheGameIsPaused) {
  Animator* scaled = MakeSides();
  Animator* unscaled = MakeSides();
  // With the time scale at 0 this figure still advances by 0.5 s in 30 frames, a quarter of the
  // two-second "Left".
  unscaled->updateMode = AnimatorUpdateMode::UnscaledTime;
  Time::SetTimeScale(0);
  engine.RunFrames(30);
  EXPECT_EQ(scaled->GetCurrentAnimatorStateInfo(0).normalizedTime, 0);
  EXPECT_NEAR(unscaled->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f, 1e-3);
  // The scale is global, so it is put back rather than left at zero.
  Time::SetTimeScale(1);
}

// Faulty entries are dropped one by one and the controller is still returned. The last transition
// is the only valid one, and it must work although its neighbours name an unknown state, an
// unknown parameter and a mode that does not suit a bool.
TEST_F(AnimatorTest, BadDataIsReportedAndTheRestStillRuns) {
  auto c = AnimLibrary::Get().AddControllerJson("Broken", R"({
    "parameters":[{"name":"Go","type":"bool"},{"name":"Go","type":"bool"},{"type":"colour"}],
    "layers":[{"states":[{"name":"A","length":1},{"name":"B","clip":"NoSuchClip"},{"name":"A"}],
      "transitions":[{"from":"A","to":"C","conditions":[{"parameter":"Go"}]},
                     {"from":"A","to":"B","conditions":[{"parameter":"Gone"}]},
                     {"from":"A","to":"B","conditions":[{"parameter":"Go","mode":"greater"}]},
                     {"from":"A","to":"B","conditions":[{"parameter":"Go"}]}]}]})");
  ASSERT_NE(c, nullptr);
  EXPECT_GE(errors.size(), 7u);  // each fault named once
  Animator* a = Make("Broken");
  a->SetBool("Go", true);
  engine.RunFrames(2);
  // The transition gives no duration, and after two frames "B" is still the state being faded to,
  // so it is looked up as the next state.
  EXPECT_TRUE(a->GetNextAnimatorStateInfo(0).IsName("B"));

  // An Animator whose controller is unknown accepts these calls, has no layers and reports its
  // state info as not valid.
  Animator* none = Make("NotThere");
  none->Play("A");
  none->SetBool("Go", true);
  none->SetBool("Go", false);
  engine.RunFrames(2);
  EXPECT_FALSE(none->GetCurrentAnimatorStateInfo(0).valid);
  EXPECT_EQ(none->layerCount(), 0);

  // Earlier steps may have logged warnings, so the list is emptied to count only those about the
  // missing parameter.
  warnings.clear();
  a->SetBool("Missing", true);
  a->SetBool("Missing", true);
  EXPECT_EQ(warnings.size(), 1u);  // once per name, not once a frame
}

}  // namespace
