/*
 * Drives AudioManager through whole engine frames and looks at its sources, its load counter and
 * the mixer's group gains. Sounds asked for by name arrive in a later frame, so tests make the
 * request, run frames and only then check playback. Frame counts stand for time at 60 frames a
 * second. Most tests use a bare manager; the music setting needs the MenuFlow fixture for its
 * player data, and the last test builds an engine with a different configuration.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <string>
#include <thread>

#include "director/AudioManager.h"
#include "director/Master.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/core/Time.h"
#include "tests/director/FlowFixture.h"

namespace {

class Audio : public ::testing::Test {
 protected:
  void SetUp() override {
    am = eng::CreateGameObject("AudioManager")->AddComponent<AudioManager>();
  }
  // Reads the gain the mixer has at this moment in decibels, so a fade in progress gives a value
  // between its ends.
  float Gain(eng::AudioGroup g) const { return eng::AudioSystem::Get().mixer()->GroupGainDb(g); }
  eng::Engine engine;
  AudioManager* am = nullptr;
};

TEST_F(Audio, EachBankHandsOutItsSourcesInTurnStartingWithTheSecond) {
  AudioManager::Bank* banks[4] = {&am->Audio1, &am->Audio2, &am->Audio3, &am->Audio4};
  for (int b = 0; b < 4; ++b) {
    // A bank holds five sources and steps on before handing one out: 1, 2, 3, 4, then round to 0
    // and 1 again. Later tests rely on this when they look for the first sound at index 1.
    for (int expected : {1, 2, 3, 4, 0, 1}) {
      eng::AudioSource* given = b == 0   ? am->Audio1Source()
                                : b == 1 ? am->Audio2Source()
                                : b == 2 ? am->Audio3Source()
                                         : am->Audio4Source();
      EXPECT_EQ(given, (*banks[b])[static_cast<size_t>(expected)].get()) << "bank " << b + 1;
    }
  }
  EXPECT_EQ(am->Audio1[0]->gameObject().name(), "Audio1_0");
  EXPECT_EQ(am->Audio4[4]->gameObject().name(), "Audio4_4");
}

TEST_F(Audio, SoundsByNameArriveLaterAndBankFourIgnoresThePitch) {
  am->Audio1FromString("hit", 0.7f, 0.5f);
  am->Audio4FromString("hit", 0.7f, 0.5f);
  EXPECT_FALSE(am->Audio1[1]->isPlaying()) << "the load completes in a later frame";
  engine.RunFrames(3);
  ASSERT_TRUE(am->Audio1[1]->isPlaying());
  EXPECT_FLOAT_EQ(am->Audio1[1]->pitch(), 0.7f);
  EXPECT_FLOAT_EQ(am->Audio1[1]->volume(), 0.5f);
  ASSERT_TRUE(am->Audio4[1]->isPlaying());
  // Bank four was asked for 0.7 as well but stays at normal pitch.
  EXPECT_FLOAT_EQ(am->Audio4[1]->pitch(), 1);
  // Both banks add to one common load counter.
  EXPECT_EQ(am->Licznik(), 2);
}

TEST_F(Audio, AMissingNamePlaysNothingButCountsAsALoad) {
  am->Audio2FromString("no_such_sound", 1, 1);
  engine.RunFrames(3);
  EXPECT_FALSE(am->Audio2[1]->isPlaying());
  // The counter goes by requests, not by clips found.
  EXPECT_EQ(am->Licznik(), 1);
}

TEST_F(Audio, TheThreeHundredAndFirstLoadReleasesWhatNothingUses) {
  // This entry is what the release should remove; without it the cache count might have nothing to
  // lose.
  engine.resources().LoadAsset("Data/Sounds/ExploAudio");  // cached, held by nobody
  size_t cached = engine.resources().cachedCount();
  // Starts just under the limit: the next load makes 300 and releases nothing, and the one after
  // it releases and sets the counter back to 0.
  am->LicznikT = 299;
  am->Audio3FromString("hit", 1, 1);
  engine.RunFrames(3);
  EXPECT_EQ(am->Licznik(), 300);
  EXPECT_EQ(am->Zwolnienia, 0);
  EXPECT_EQ(engine.resources().cachedCount(), cached);
  am->Audio3FromString("hit", 1, 1);
  engine.RunFrames(3);
  EXPECT_EQ(am->Licznik(), 0);
  EXPECT_EQ(am->Zwolnienia, 1);
  EXPECT_LT(engine.resources().cachedCount(), cached);
  // The second request uses index 2, and its clip must survive the release that it set off itself.
  EXPECT_TRUE(am->Audio3[2]->isPlaying()) << "the sound of the counted load still plays";
}

TEST_F(Audio, SnapshotsMoveOnRealTimeWhileTheGameIsPaused) {
  // At this scale five frames are almost no game time, so a fade run on game time would barely
  // have begun.
  eng::Time::SetTimeScale(0.0001f);
  am->SnapShotPausa.TransitionTo(0.05f);
  // Five frames are about 0.083 s, enough for the 0.05 s fade; the eight further down are about
  // 0.133 s for a fade of 0.1 s.
  engine.RunFrames(5);
  EXPECT_NEAR(Gain(eng::AudioGroup::Fx), -80, 0.5);
  am->SnapNomral.TransitionTo(0.1f);
  engine.RunFrames(8);
  EXPECT_NEAR(Gain(eng::AudioGroup::Fx), 0, 0.5);
}

TEST_F(Audio, AJingleBringsTheNormalMixBackAfterItsLengthTimesTheFactor) {
  double length = eng::AudioSystem::Get().LoadClip("0_Victory Fanfare")->Length();
  am->PlayJingleSound("0_Victory Fanfare", 0.6f);
  engine.RunFrames(40);
  EXPECT_TRUE(am->JingleSource->isPlaying());
  EXPECT_NEAR(Gain(eng::AudioGroup::Music), -24, 0.5) << "music ducked under the jingle";
  // Two frames of load, then 60 % of the clip; the return fade takes 0.5 s.
  int restore = static_cast<int>(length * 0.6 * 60) + 2;
  // Stops three frames before the expected return. For a 5 s clip restore is 5 * 0.6 * 60 + 2 =
  // 182, so this check falls on frame 179. The clip has to last longer than about 1.2 s, or the
  // count given here would be negative.
  engine.RunFrames(restore - 40 - 3);
  EXPECT_NEAR(Gain(eng::AudioGroup::Music), -24, 0.5);
  // The three frames left, then 32 more, about 0.53 s, to cover the 0.5 s fade.
  engine.RunFrames(3 + 32);
  EXPECT_NEAR(Gain(eng::AudioGroup::Music), 0, 0.5);
  EXPECT_TRUE(am->JingleSource->isPlaying()) << "a factor below 1 ends the duck before the jingle";
}

TEST_F(Audio, AJingleWaitsOnGameTime) {
  double length = eng::AudioSystem::Get().LoadClip("0_The sound of loss")->Length();
  eng::Time::SetTimeScale(0.5f);
  am->PlayJingleSound("0_The sound of loss", 0.5f);
  // For a 4 s clip this is 4 * 0.5 * 2 * 60 + 2 = 242 frames. On real time the duck would end near
  // frame 122, so music still ducked at frame 212 shows that the wait follows game time.
  int restore = static_cast<int>(length * 0.5 * 2 * 60) + 2;  // half speed: twice as long
  engine.RunFrames(restore - 30);
  EXPECT_NEAR(Gain(eng::AudioGroup::Music), -24, 0.5);
}

TEST_F(Audio, MusicArrivesLaterAndLoops) {
  am->LoadMusic("Muzyka/Battle");
  EXPECT_FALSE(am->MusicSource->isPlaying());
  // Two frames are enough for the clip to load and start.
  engine.RunFrames(2);
  EXPECT_TRUE(am->MusicSource->isPlaying());
  EXPECT_TRUE(am->MusicSource->loop());
}

TEST_F(Audio, SlowMotionSlowsBanksOneToThreeOnly) {
  Master* hub = eng::CreateGameObject("Master")->AddComponent<Master>();
  // Started before the slow-down with a pitch of its own, so the 1.1 at the end shows that bank
  // four was left alone.
  am->Audio4S(eng::AudioSystem::Get().LoadClip("hit"), 1.1f, 1);
  hub->Set_time(0.5f);
  am->Audio1S(eng::AudioSystem::Get().LoadClip("hit"), 1, 1);
  engine.RunFrames(1);
  // Set again now that the bank one sound is playing, so that its pitch is checked after a change
  // of time as well.
  hub->Set_time(0.5f);
  EXPECT_FLOAT_EQ(am->Audio1[1]->pitch(), 0.5f);
  EXPECT_FLOAT_EQ(am->Audio4[1]->pitch(), 1.1f);
}

}  // namespace

namespace flow_test {
namespace {

using MusicSetting = MenuFlow;

TEST_F(MusicSetting, MusicOffLoadsTheClipButLeavesTheSourceStopped) {
  AudioManager& am = *AudioManager::instance;
  DataCr::instance->InstDataKlas->MusicOff = true;
  am.LoadMusic("Muzyka/Battle");
  engine.RunFrames(3);
  EXPECT_FALSE(am.MusicSource->isPlaying());
  ASSERT_TRUE(am.MusicSource->clip());
  // Compared by name, which does not depend on both loads giving the same clip object.
  EXPECT_EQ(am.MusicSource->clip()->Name(),
            eng::AudioSystem::Get().LoadClip("Muzyka/Battle")->Name());
  DataCr::instance->InstDataKlas->MusicOff = false;
  // Needs no second load: the clip fetched while music was off is still on the source.
  am.PlayMusic();
  EXPECT_TRUE(am.MusicSource->isPlaying());
}

}  // namespace

// With a window, frames do not wait for a sound that is still being made: it plays from
// the end of the first frame that finds it ready.
TEST(AudioWithAWindow, ASoundAskedForWhileItIsMadePlaysOnceItIsReady) {
  eng::Engine engine(eng::EngineConfig{{}, false});
  auto* am = eng::CreateGameObject("AudioManager")->AddComponent<AudioManager>();
  std::promise<void> release;
  // The hook below is a copyable callback, so it holds a shared future; a plain one can only be
  // moved.
  std::shared_future<void> go = release.get_future().share();
  // Holds back the making of the sound until the test releases it. The ten-second limit keeps a
  // stuck test from hanging for good.
  eng::AudioSystem::Get().sounds().SetBeforeRender(
      [go](const std::string&) { go.wait_for(std::chrono::seconds(10)); });
  am->Audio1FromString("hit", 0.8f, 1);
  engine.RunFrames(5);
  // Failing here does not end the test, so the release below is still reached.
  EXPECT_FALSE(am->Audio1[1]->isPlaying()) << "still being made";
  release.set_value();
  // The sound is made in real time, outside the frame count, so this polls with a 1 ms sleep
  // before each frame and gives up after 5000 tries.
  for (int i = 0; i < 5000 && !am->Audio1[1]->isPlaying(); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    engine.RunFrames(1);
  }
  ASSERT_TRUE(am->Audio1[1]->isPlaying());
  EXPECT_FLOAT_EQ(am->Audio1[1]->pitch(), 0.8f);
  EXPECT_EQ(am->Licznik(), 1);
}

}  // namespace flow_test
