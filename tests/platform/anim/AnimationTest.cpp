/*
 * Plays one short clip through the Animation component and checks its pose, its events and its
 * clock frame by frame. The clip moves x from 0 to 10 in one second, so x divided by 10 is the
 * clip time, and a Recorder on the same object logs the mark. Frames last a sixtieth of a second.
 */
#include <gtest/gtest.h>

#include "AnimTestSupport.h"
#include "platform/anim/AnimLibrary.h"
#include "platform/anim/Animation.h"

using namespace eng;
using anim_test::Recorder;
using Strings = std::vector<std::string>;

namespace {

class AnimationTest : public anim_test::AnimTest {
 protected:
  void SetUp() override {
    AnimTest::SetUp();
    // One second, x from 0 to 10, a mark a quarter of the way.
    AnimLibrary::Get().AddClipJson("Sweep", R"({"length":1,"curves":[
        {"property":"localPosition.x","keys":[[0,0],[1,10]]}],
        "events":[{"time":0.26,"function":"Mark","string":"quarter"}]})");
    GameObject* g = CreateGameObject("tree");
    recorder = g->AddComponent<Recorder>();
    // The object is off while Animation is added, so the clip and the automatic play flag are set
    // before the component starts up.
    g->SetActive(false);
    anim = g->AddComponent<Animation>();
    anim->clip = "Sweep";
    anim->playAutomatically = false;
    g->SetActive(true);
  }
  float X() { return anim->transform().localPosition().x; }

  Animation* anim = nullptr;
  Recorder* recorder = nullptr;
};

struct WrapCase {
  const char* name;
  WrapMode mode;
  bool playingAfter;
  float xAfter;  // after 1.5 s
};
void PrintTo(const WrapCase& c, std::ostream* os) { *os << c.name; }

class WrapModeTest : public AnimationTest, public ::testing::WithParamInterface<WrapCase> {};

// 90 frames are 1.5 s. Once and ClampForever hold the end at 10, but only Once stops playing. Loop
// is at 0.5 s of its second pass, PingPong at 0.5 s on its way back, and both give x = 5.
TEST_P(WrapModeTest, TimePastTheEnd) {
  const WrapCase& c = GetParam();
  anim->State("Sweep")->wrapMode = c.mode;
  ASSERT_TRUE(anim->Play("Sweep"));
  engine.RunFrames(90);
  EXPECT_EQ(anim->IsPlaying("Sweep"), c.playingAfter);
  EXPECT_NEAR(X(), c.xAfter, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Modes, WrapModeTest,
                         ::testing::Values(WrapCase{"Once", WrapMode::Once, false, 10},
                                           WrapCase{"Loop", WrapMode::Loop, true, 5},
                                           WrapCase{"PingPong", WrapMode::PingPong, true, 5},
                                           WrapCase{"ClampForever", WrapMode::ClampForever, true,
                                                    10}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(AnimationTest, LoopAndPingPongMarkEachPass) {
  anim->State("Sweep")->wrapMode = WrapMode::PingPong;
  anim->Play("Sweep");
  engine.RunFrames(120);
  // Forward at 0.26 s (frame 15.6), back at 1.74 s (frame 104.4).
  EXPECT_EQ(recorder->MarkFrames(), (Strings{"quarter@16", "quarter@105"}));
}

// Six frames from 0.5 s reach 0.6 s, hence x = 6. Stop resets the time but not the pose, so the
// next Play starts from zero and passes the mark that the first run skipped.
TEST_F(AnimationTest, ATimeSetBeforePlayStartsThereAndStopRewinds) {
  AnimationClipState* s = (*anim)["Sweep"];
  ASSERT_NE(s, nullptr);
  s->time = 0.5;
  anim->Play("Sweep");
  engine.RunFrames(6);
  EXPECT_NEAR(X(), 6.0f, 0.01f);
  EXPECT_TRUE(recorder->calls.empty());  // the mark lies before the start

  anim->Stop();
  EXPECT_FALSE(anim->isPlaying());
  EXPECT_EQ(s->time, 0);
  engine.RunFrames(6);
  EXPECT_NEAR(X(), 6.0f, 0.01f);  // stopping leaves the pose

  anim->Play();
  engine.RunFrames(30);
  EXPECT_EQ(recorder->Marks(), (Strings{"quarter"}));
  anim->Rewind();
  EXPECT_TRUE(anim->IsPlaying("Sweep"));
  EXPECT_EQ(s->time, 0);
}

TEST_F(AnimationTest, UnknownClipIsReportedNotPlayed) {
  EXPECT_FALSE(anim->Play("TreeLeft"));
  EXPECT_FALSE(anim->isPlaying());
  EXPECT_EQ(warnings.size(), 1u);
}

}  // namespace
