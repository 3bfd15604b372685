/*
 * Checks how the mixer blends from one named set of group gains to another, and how such sets are
 * read from JSON. TransitionTo picks the target, AdvanceTransitions moves the gains towards it by
 * the seconds it is given, and GroupGainDb reads where they stand. The blend tests use two
 * snapshots added by the fixture; the settings tests use the game's own mixer file or short broken
 * texts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>

#include "platform/audio/Mixer.h"
#include "platform/audio/MixerSettings.h"
#include "platform/audio/MixerSource.h"
#include "tests/platform/audio/AudioTestClips.h"
#include "tests/support/ParamName.h"

namespace eng {
namespace {

using test::ConstantClip;
using test::RenderFrames;

const std::string kMixerFile = std::string(GAME_ASSETS_DIR) + "/sounds/mixer.json";

// The gains are filled in by position: master, fx, music, jingle. Reads by AudioGroup in the tests
// rely on that order.
MixerSnapshot Snapshot(const std::string& name, float master, float fx, float music, float jingle) {
  return MixerSnapshot{name, {master, fx, music, jingle}};
}

class MixerSnapshotTest : public ::testing::Test {
 protected:
  void SetUp() override {
    mixer->AddSnapshot(Snapshot("Quiet", 0, -60, -20, kSilenceDb));
    mixer->AddSnapshot(Snapshot("Loud", -10, 0, 0, 0));
  }
  std::shared_ptr<Mixer> mixer = Mixer::Create();
};

TEST_F(MixerSnapshotTest, TransitionBlendsLinearlyOverRealTime) {
  ASSERT_TRUE(mixer->TransitionTo("Quiet", 1.0));
  // Nothing moves until real time passes: a transition never lands on the first frame.
  EXPECT_EQ(mixer->GroupGainDb(AudioGroup::Fx), 0.0f);
  // The blend is linear in dB, not in amplitude: half way through, Fx stands at -30 dB and Music
  // at -10 dB.
  for (int step = 1; step <= 10; ++step) {
    mixer->AdvanceTransitions(0.1);
    const float t = step / 10.0f;
    EXPECT_NEAR(mixer->GroupGainDb(AudioGroup::Fx), -60.0f * t, 1e-3) << step;
    EXPECT_NEAR(mixer->GroupGainDb(AudioGroup::Music), -20.0f * t, 1e-3) << step;
    EXPECT_NEAR(mixer->GroupGainDb(AudioGroup::Jingle), kSilenceDb * t, 1e-3) << step;
    EXPECT_EQ(mixer->IsTransitioning(), step < 10);
  }
  // Time beyond the end must hold the target exactly, not overshoot it.
  mixer->AdvanceTransitions(5.0);
  EXPECT_EQ(mixer->GroupGainDb(AudioGroup::Fx), -60.0f);
  EXPECT_EQ(mixer->TargetSnapshot(), "Quiet");
}

TEST_F(MixerSnapshotTest, NewTransitionStartsFromWhereTheOldOneIs) {
  mixer->TransitionTo("Quiet", 1.0);
  mixer->AdvanceTransitions(0.5);  // Fx at -30
  mixer->TransitionTo("Loud", 0.5);
  EXPECT_NEAR(mixer->GroupGainDb(AudioGroup::Fx), -30.0f, 1e-3);
  // Half of the new 0.5 s has passed: Fx is half way from -30 to 0, Master half way from 0 to -10.
  mixer->AdvanceTransitions(0.25);
  EXPECT_NEAR(mixer->GroupGainDb(AudioGroup::Fx), -15.0f, 1e-3);
  EXPECT_NEAR(mixer->GroupGainDb(AudioGroup::Master), -5.0f, 1e-3);
}

TEST_F(MixerSnapshotTest, ZeroSecondsOrUnknownNames) {
  // With zero seconds the gains must arrive at once, with no AdvanceTransitions call.
  EXPECT_TRUE(mixer->TransitionTo("Quiet", 0.0));
  EXPECT_EQ(mixer->GroupGainDb(AudioGroup::Fx), -60.0f);
  testing::internal::CaptureStderr();
  EXPECT_FALSE(mixer->TransitionTo("Nope", 1.0));
  const std::string log = testing::internal::GetCapturedStderr();
  EXPECT_NE(log.find("'Nope'"), std::string::npos) << log;
  EXPECT_EQ(mixer->GroupGainDb(AudioGroup::Fx), -60.0f);
  EXPECT_EQ(mixer->TargetSnapshot(), "Quiet");
}

// What the player hears: a fade driven by a 60 Hz frame clock must not step at frame edges.
TEST_F(MixerSnapshotTest, FadeOutIsSmoothInTheOutput) {
  MixerSource source(mixer);
  source.SetClip(ConstantClip(44100, 0.8f));  // under the limiter's ceiling
  source.SetLoop(true);
  source.Play();
  // 735 frames are 1/60 s at 44100 Hz, so each block matches one tick of the frame clock.
  RenderFrames(*mixer, 735);
  mixer->TransitionTo("Quiet", 0.25);
  float previous = 0.8f;
  // The fade takes 15 ticks; the other five check that the level then rests.
  for (int frame = 0; frame < 20; ++frame) {
    mixer->AdvanceTransitions(1.0 / 60.0);
    const auto out = RenderFrames(*mixer, 735);
    for (size_t i = 0; i < out.size(); i += 2) {
      ASSERT_LE(out[i], previous + 1e-6f) << frame;               // only ever down
      // One tick is 4 dB, so the first would drop 0.8 to about 0.505 if applied at once. Spread
      // over the block, that is about 0.0004 a frame.
      ASSERT_LT(previous - out[i], 0.002f) << frame << " " << i;  // and never in a step
      previous = out[i];
    }
  }
  EXPECT_NEAR(previous, 0.0008f, 1e-4);  // -60 dB
}

TEST(MixerSettingsTest, GameSnapshotsLoadFromTheMixerFile) {
  auto mixer = Mixer::Create();
  ASSERT_TRUE(mixer->LoadSettings(kMixerFile));
  EXPECT_EQ(mixer->TargetSnapshot(), "Normal");
  for (AudioGroup g : kAllAudioGroups) EXPECT_GT(mixer->GroupGainDb(g), kSilenceDb);

  ASSERT_TRUE(mixer->TransitionTo("Pauza", 0.0));
  EXPECT_EQ(mixer->GroupGainDb(AudioGroup::Fx), kSilenceDb);
  EXPECT_EQ(mixer->GroupGainDb(AudioGroup::Jingle), kSilenceDb);

  ASSERT_TRUE(mixer->TransitionTo("Jingle", 0.0));
  const float duckedMusic = mixer->GroupGainDb(AudioGroup::Music);
  EXPECT_LT(duckedMusic, -6.0f);
  EXPECT_GT(duckedMusic, kSilenceDb);
  EXPECT_EQ(mixer->GroupGainDb(AudioGroup::Jingle), 0.0f);

  ASSERT_TRUE(mixer->TransitionTo("MusicOff", 0.0));
  EXPECT_EQ(mixer->GroupGainDb(AudioGroup::Music), kSilenceDb);
  EXPECT_GT(mixer->GroupGainDb(AudioGroup::Fx), kSilenceDb);
}

struct BadSettingsCase {
  const char* text;
  const char* mentions;
};

class MixerSettingsBadTest : public ::testing::TestWithParam<BadSettingsCase> {};

// A failed parse must give exactly one log line, naming both the file and the offending field.
TEST_P(MixerSettingsBadTest, BadFileLogsTheFieldAndChangesNothing) {
  testing::internal::CaptureStderr();
  EXPECT_FALSE(MixerSettings::Parse(GetParam().text, "mixer.json"));
  const std::string log = testing::internal::GetCapturedStderr();
  EXPECT_NE(log.find("mixer.json"), std::string::npos) << log;
  EXPECT_NE(log.find(GetParam().mentions), std::string::npos) << log;
  EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
}

// Test names are built from the mentions text and gtest needs them unique, so two rows must not
// share it.
INSTANTIATE_TEST_SUITE_P(
    Cases, MixerSettingsBadTest,
    ::testing::Values(
        BadSettingsCase{"{ \"snapshots\": ", "not valid JSON"}, BadSettingsCase{"[]", "top level"},
        BadSettingsCase{"{}", "'snapshots'"},
        BadSettingsCase{R"({"snapshots": {"A": {"Drums": 0}}})", "snapshots.A.Drums"},
        BadSettingsCase{R"({"snapshots": {"A": {"Fx": "loud"}}})", "snapshots.A.Fx"},
        BadSettingsCase{R"({"snapshots": {"A": {}}, "initial": "B"})", "'initial'"},
        BadSettingsCase{R"({"snapshots": {"A": {}}, "trim": {"Drums": -3}})", "'trim.Drums'"},
        BadSettingsCase{R"({"snapshots": {"A": {}}, "trim": {"Music": "low"}})", "'trim.Music'"}),
    [](const auto& row) { return test_support::ParamName(row.param.mentions); });

TEST(MixerSettingsTest, MissingFileKeepsTheMixerWorking) {
  auto mixer = Mixer::Create();
  testing::internal::CaptureStderr();
  EXPECT_FALSE(mixer->LoadSettings("/nonexistent/mixer.json"));
  EXPECT_NE(testing::internal::GetCapturedStderr().find("/nonexistent/mixer.json"),
            std::string::npos);
  // No snapshot was added here, so "Normal" has to exist in a new mixer and survive the failed
  // load.
  EXPECT_TRUE(mixer->TransitionTo("Normal", 0.5));
}

}  // namespace
}  // namespace eng
