/*
 * Checks AudioSource against a running engine: when playback starts and ends, how setters and
 * loaded fields take effect, and what bad names lead to. Sources are mostly prepared on an
 * inactive object, because activating it applies the loaded fields and starts playback. Running
 * frames then moves playback and the mixer's fades on.
 */
#include "platform/audio/AudioSource.h"
#include "platform/core/JsonText.h"

#include <gtest/gtest.h>

#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "tests/platform/audio/AudioTestClips.h"

namespace eng {
namespace {

class AudioSourceTest : public ::testing::Test {
 protected:
  // Must stay above audio, whose initialiser asks it for the service; members are built in the
  // order they are declared.
  Engine engine;
  AudioSystem& audio = engine.Service<AudioSystem>();
};

TEST_F(AudioSourceTest, PlaysOnEnableAndEndsOnTheGameClock) {
  GameObject* g = CreateGameObject("coin");
  g->SetActive(false);
  auto* source = g->AddComponent<AudioSource>();
  source->SetClipByName("Coin");
  ASSERT_TRUE(source->clip());
  EXPECT_FALSE(source->isPlaying());
  g->SetActive(true);
  EXPECT_TRUE(source->isPlaying());
  // Two frames more than the clip's whole frames: for 0.5 s that is 32, so the source still plays
  // after 29 frames and has stopped after 32.
  const int frames = static_cast<int>(source->clip()->Length() * 60.0) + 2;
  engine.RunFrames(frames - 3);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_GT(source->time(), 0.0);
  engine.RunFrames(3);
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, DisablingStopsAndSettersReachTheMixer) {
  GameObject* g = CreateGameObject("dig");
  auto* source = g->AddComponent<AudioSource>();
  source->SetClip(test::ConstantClip(44100, 0.5f));
  source->SetLoop(true);
  source->SetVolume(3.0f);
  source->SetPitch(2.0f);
  source->SetOutputGroup(AudioGroup::Fx);
  // The 3 given above is cut to the upper limit of 1.
  EXPECT_EQ(source->volume(), 1.0f);
  source->Play();
  engine.RunFrames(60);  // one real second at pitch 2 loops the one-second clip twice
  EXPECT_TRUE(source->isPlaying());
  EXPECT_NEAR(source->time(), 0.0, 1e-3);
  g->SetActive(false);
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, PauseSnapshotFadesOnRealTimeWhileGameTimeStands) {
  // Game time all but stops, so a fade that followed it would hardly have begun after 30 frames.
  Time::SetTimeScale(0.0001f);
  ASSERT_TRUE(audio.mixer()->TransitionTo("Pauza", 0.5));
  engine.RunFrames(15);
  // 15 frames are 0.25 s, half of the 0.5 s transition, and the fade is halfway in decibels.
  EXPECT_NEAR(audio.mixer()->GroupGainDb(AudioGroup::Fx), -40.0f, 0.5f);
  engine.RunFrames(15);
  EXPECT_EQ(audio.mixer()->GroupGainDb(AudioGroup::Fx), kSilenceDb);
  // The scale belongs to Time and not to this engine object, so it is put back for whatever runs
  // next.
  Time::SetTimeScale(1.0f);
}

TEST_F(AudioSourceTest, EditorFieldsApplyOnAwake) {
  GameObject* g = CreateGameObject("music");
  g->SetActive(false);
  auto* source = g->AddComponent<AudioSource>();
  const Json fields = Json::parse(R"({"clip": "Muzyka/Battle", "loop": true, "volume": 0.3,
      "pitch": 0.5, "playOnAwake": false, "outputGroup": "Music", "minDistance": 30})");
  LoadContext ctx("scene.json");
  FieldVisitor loader = FieldVisitor::Loader(fields, ctx);
  // Loading only fills in the fields; clip and group names are looked up when the object is
  // activated.
  source->Fields(loader);
  g->SetActive(true);
  ASSERT_TRUE(source->clip());
  EXPECT_EQ(source->clip()->Name(), "Muzyka/Battle");
  EXPECT_TRUE(source->loop());
  EXPECT_FLOAT_EQ(source->volume(), 0.3f);
  EXPECT_FLOAT_EQ(source->pitch(), 0.5f);
  EXPECT_EQ(source->outputGroup(), AudioGroup::Music);
  EXPECT_EQ(source->minDistance(), 30.0f);
  // playOnAwake is false, so activation applies the fields without starting the clip.
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, UnknownGroupOrSoundIsLoggedAndHarmless) {
  GameObject* odd = CreateGameObject("oddGroup");
  odd->SetActive(false);
  auto* grouped = odd->AddComponent<AudioSource>();
  const Json fields = Json::parse(R"({"outputGroup": "Drums"})");
  LoadContext ctx("scene.json");
  FieldVisitor loader = FieldVisitor::Loader(fields, ctx);
  grouped->Fields(loader);
  // The group name is resolved on activation, so the capture has to surround SetActive and not the
  // loading.
  testing::internal::CaptureStderr();
  odd->SetActive(true);
  const std::string groupLog = testing::internal::GetCapturedStderr();
  EXPECT_NE(groupLog.find("'Drums'"), std::string::npos) << groupLog;
  // An unknown group leaves the source on Master.
  EXPECT_EQ(grouped->outputGroup(), AudioGroup::Master);

  GameObject* g = CreateGameObject("odd");
  g->SetActive(false);
  auto* source = g->AddComponent<AudioSource>();
  testing::internal::CaptureStderr();
  // Here the lookup happens in the setter itself, even on an inactive object.
  source->SetClipByName("No/Such/Sound");
  const std::string log = testing::internal::GetCapturedStderr();
  EXPECT_NE(log.find("No/Such/Sound.json"), std::string::npos) << log;
  EXPECT_EQ(source->clip(), nullptr);
  g->SetActive(true);
  // Without a clip, neither activation nor Play starts anything.
  source->Play();
  EXPECT_FALSE(source->isPlaying());
}

}  // namespace
}  // namespace eng
