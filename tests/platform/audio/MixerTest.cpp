/*
 * Checks the mixer's output sample by sample, using synthetic clips whose values make the right
 * answer easy to compute. Sources and one-shots start voices on a Mixer, Render pulls interleaved
 * stereo out of it, and the tests then look at samples, play position and voice count. Clip time
 * advances with rendered frames, so a test has to render before it can ask whether a sound has
 * ended. A mono clip lands equally on both sides, which is why many checks read the even indices
 * alone. Gain changes on a playing voice are spread over frames, so settled levels are measured
 * after an extra block.
 */
#include "platform/audio/Mixer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>
#include <numeric>
#include <thread>

#include "platform/audio/MixerSource.h"
#include "tests/platform/audio/AudioTestClips.h"
#include "tests/support/ParamName.h"

namespace eng {
namespace {

using test::ConstantClip;
using test::NonSilentFrames;
using test::RampClip;
using test::RenderFrames;
using test::SineClip;

class MixerTest : public ::testing::Test {
 protected:
  std::shared_ptr<Mixer> mixer = Mixer::Create();
};

// ---- pitch and length ------------------------------------------------------------------------

struct PitchCase {
  float pitch;
  int expectedFrames;  // ceil(1000 / pitch)
};

class MixerPitchTest : public ::testing::TestWithParam<PitchCase> {};

// A frame sounds while its read position is inside the clip. At pitch 1.5, output frame 666 reads
// position 999 and still sounds, while frame 667 would read 1000.5, so 667 frames are heard.
TEST_P(MixerPitchTest, PitchScalesHowLongTheClipPlays) {
  auto mixer = Mixer::Create();
  MixerSource source(mixer);
  source.SetClip(ConstantClip(1000, 0.25f));
  source.SetPitch(GetParam().pitch);
  source.Play();
  // 4000 frames are twice the longest case, so each clip has ended when IsPlaying is asked.
  const auto out = RenderFrames(*mixer, 4000);
  EXPECT_EQ(NonSilentFrames(out), GetParam().expectedFrames);
  EXPECT_FALSE(source.IsPlaying());
}

INSTANTIATE_TEST_SUITE_P(Pitches, MixerPitchTest,
                         ::testing::Values(PitchCase{1.0f, 1000}, PitchCase{2.0f, 500},
                                           PitchCase{0.5f, 2000}, PitchCase{1.5f, 667},
                                           PitchCase{3.0f, 334}),
                         [](const auto& row) {
                           return "Pitch" + test_support::ParamName(row.param.pitch);
                         });

TEST_F(MixerTest, PitchResamplesByLinearInterpolation) {
  MixerSource fast(mixer);
  fast.SetClip(RampClip(100));
  fast.SetPitch(2.0f);
  fast.Play();
  auto out = RenderFrames(*mixer, 10);
  // At pitch 2 output frame i reads clip frame 2i, so the ramp comes out in steps of 0.002.
  for (int i = 0; i < 10; ++i) EXPECT_FLOAT_EQ(out[2 * i], 2 * i * 0.001f) << i;

  // The fast source has used only 20 of its 100 frames and would otherwise add to the slow one's
  // output.
  fast.Stop();
  MixerSource slow(mixer);
  slow.SetClip(RampClip(100));
  slow.SetPitch(0.5f);
  slow.Play();
  out = RenderFrames(*mixer, 10);
  // At pitch 0.5 every second output frame falls between two clip frames: frame 1 is midway
  // between 0 and 0.001, giving 0.0005.
  for (int i = 0; i < 10; ++i) EXPECT_FLOAT_EQ(out[2 * i], i * 0.0005f) << i;
}

TEST_F(MixerTest, PitchChangeMidPlayKeepsThePlace) {
  MixerSource source(mixer);
  source.SetClip(ConstantClip(44100, 0.1f));
  source.Play();
  RenderFrames(*mixer, 4410);
  source.SetPitch(2.0f);
  RenderFrames(*mixer, 4410);
  // 4410 clip frames at pitch 1 plus 8820 at pitch 2 make 13230, which is 0.3 s. The new pitch
  // must not rescale what was already played.
  EXPECT_NEAR(source.Time(), 0.3, 1e-6);
}

// ---- loop, time, stop, clip swap -------------------------------------------------------------

TEST_F(MixerTest, LoopWrapsToTheStartAndKeepsPlaying) {
  MixerSource source(mixer);
  source.SetClip(RampClip(100));
  source.SetLoop(true);
  source.Play();
  const auto out = RenderFrames(*mixer, 250);
  for (int i = 0; i < 250; ++i) ASSERT_FLOAT_EQ(out[2 * i], (i % 100) * 0.001f) << i;
  EXPECT_TRUE(source.IsPlaying());
  EXPECT_NEAR(source.Time(), 50.0 / 44100.0, 1e-9);
}

TEST_F(MixerTest, LoopWrapsAtHighPitchAcrossManyBlocks) {
  MixerSource source(mixer);
  source.SetClip(ConstantClip(301, 0.1f));
  source.SetLoop(true);
  source.SetPitch(2.7f);
  source.Play();
  const auto out = RenderFrames(*mixer, 44100);
  // A gap at any wrap would show up as a silent frame.
  EXPECT_EQ(NonSilentFrames(out), 44100);
  // The step does not divide 301, so each wrap must keep its overshoot: position 302.4 goes on at
  // 1.4, not at 0. Widening 2.7f instead of writing 2.7 matters too, as the difference of about
  // 4.8e-8 a frame grows to 0.002 over 44100 frames, more than the tolerance.
  const double frames = std::fmod(44100 * static_cast<double>(2.7f), 301.0);
  EXPECT_NEAR(source.Time() * 44100.0, frames, 1e-3);
}

TEST_F(MixerTest, TimeSeeksAndPlayRestarts) {
  MixerSource source(mixer);
  source.SetClip(RampClip(1000));
  source.Play();
  // This seeks to clip frame 500, where the ramp reads 0.5. Calling Play again on the playing
  // source then goes back to frame 0.
  source.SetTime(500.0 / 44100.0);
  auto out = RenderFrames(*mixer, 1);
  EXPECT_NEAR(out[0], 0.5f, 1e-6);
  source.Play();
  out = RenderFrames(*mixer, 1);
  EXPECT_FLOAT_EQ(out[0], 0.0f);
  EXPECT_NEAR(source.Time(), 1.0 / 44100.0, 1e-9);
}

TEST_F(MixerTest, SwappingTheClipStopsAndRewinds) {
  MixerSource source(mixer);
  source.SetClip(ConstantClip(1000, 0.2f));
  source.Play();
  RenderFrames(*mixer, 100);
  source.SetClip(ConstantClip(1000, 0.3f));
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_EQ(source.Time(), 0.0);
  // The new clip stays silent until Play is called for it.
  EXPECT_EQ(NonSilentFrames(RenderFrames(*mixer, 100)), 0);
}

TEST_F(MixerTest, MutedSourceKeepsTimeAndEnds) {
  MixerSource source(mixer);
  source.SetClip(ConstantClip(1000, 0.5f));
  source.SetMute(true);
  source.Play();
  EXPECT_EQ(NonSilentFrames(RenderFrames(*mixer, 600)), 0);
  EXPECT_NEAR(source.Time(), 600.0 / 44100.0, 1e-9);
  EXPECT_TRUE(source.IsPlaying());
  // 1200 frames in total pass the clip's 1000, so a muted source ends just as an audible one does.
  RenderFrames(*mixer, 600);
  EXPECT_FALSE(source.IsPlaying());
}

TEST_F(MixerTest, PlayWithoutClipOrMixerIsHarmless) {
  MixerSource noClip(mixer);
  noClip.Play();
  noClip.PlayOneShot(nullptr);
  EXPECT_FALSE(noClip.IsPlaying());
  MixerSource noMixer;
  noMixer.SetClip(ConstantClip(10, 1.0f));
  noMixer.Play();
  // Settings are kept by the source even with no mixer to pass them to.
  noMixer.SetVolume(0.5f);
  EXPECT_FALSE(noMixer.IsPlaying());
  EXPECT_EQ(noMixer.Volume(), 0.5f);
  EXPECT_EQ(NonSilentFrames(RenderFrames(*mixer, 64)), 0);
}

TEST_F(MixerTest, DestroyedSourceFreesItsSlotAndStopsItsOneShots) {
  {
    MixerSource source(mixer);
    source.SetClip(ConstantClip(1000, 0.5f));
    source.Play();
    source.PlayOneShot(ConstantClip(1000, 0.5f));
    // The source's own clip and its one-shot each count as a voice; leaving the scope must end
    // both.
    EXPECT_EQ(mixer->PlayingVoiceCount(), 2);
  }
  EXPECT_EQ(mixer->PlayingVoiceCount(), 0);
  EXPECT_EQ(NonSilentFrames(RenderFrames(*mixer, 64)), 0);
}

// ---- volume ----------------------------------------------------------------------------------

struct VolumeCase {
  float set;
  float expected;
};

class MixerVolumeTest : public ::testing::TestWithParam<VolumeCase> {};

// Infinity clamps to 1. NaN needs a rule of its own, since it fails both comparisons of a plain
// clamp and would come out unchanged; here it must become 0.
TEST_P(MixerVolumeTest, VolumeIsClampedToZeroOne) {
  auto mixer = Mixer::Create();
  MixerSource source(mixer);
  source.SetClip(ConstantClip(100, 0.5f));
  source.SetVolume(GetParam().set);
  EXPECT_EQ(source.Volume(), GetParam().expected);
  source.Play();
  const auto out = RenderFrames(*mixer, 1);
  // A volume set before Play applies from the very first frame, with no ramp up to it.
  EXPECT_FLOAT_EQ(out[0], 0.5f * GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Volumes, MixerVolumeTest,
                         ::testing::Values(VolumeCase{0.5f, 0.5f}, VolumeCase{-1.0f, 0.0f},
                                           VolumeCase{5.0f, 1.0f},  // "5 / distance" near the ear
                                           VolumeCase{std::numeric_limits<float>::infinity(), 1.0f},
                                           VolumeCase{std::nanf(""), 0.0f}),
                         [](const auto& row) {
                           return "Set" + test_support::ParamName(row.param.set);
                         });

TEST_F(MixerTest, VolumeChangeRampsInsteadOfStepping) {
  MixerSource source(mixer);
  source.SetClip(ConstantClip(44100, 0.8f));  // under the limiter's ceiling
  source.Play();
  RenderFrames(*mixer, 512);
  source.SetVolume(0.0f);
  const auto out = RenderFrames(*mixer, 512);
  EXPECT_GT(out[0], 0.79f);
  // Spread over the block, the fall from 0.8 to 0 is about 0.0016 a frame; a plain step would be
  // 0.8. The ramp must also be over within these 512 frames.
  for (int i = 1; i < 512; ++i) ASSERT_LT(std::fabs(out[2 * i] - out[2 * i - 2]), 0.01f) << i;
  EXPECT_NEAR(out[2 * 511], 0.0f, 1e-6);
}

// ---- one-shots -------------------------------------------------------------------------------

TEST_F(MixerTest, OverlappingOneShotsAllSoundInTheNextBuffer) {
  MixerSource source(mixer);
  for (int i = 0; i < 40; ++i) source.PlayOneShot(ConstantClip(300, 0.01f));
  const auto out = RenderFrames(*mixer, 1024);
  EXPECT_NEAR(out[0], 0.40f, 1e-5);
  EXPECT_NEAR(out[2 * 299], 0.40f, 1e-5);
  EXPECT_EQ(out[2 * 300], 0.0f);
  EXPECT_FALSE(source.IsPlaying());
}

TEST_F(MixerTest, OneShotShorterThanABufferIsNotLost) {
  mixer->PlayOneShot(ConstantClip(3, 0.3f));
  mixer->PlayOneShot(ConstantClip(1, 0.3f));
  const auto out = RenderFrames(*mixer, 4096);
  EXPECT_FLOAT_EQ(out[0], 0.6f);
  // Both clips overlap in frame 0, then the longer one carries frames 1 and 2 alone.
  EXPECT_EQ(NonSilentFrames(out), 3);
}

TEST_F(MixerTest, FullPoolStealsTheOldestOneShotNotTheNewest) {
  for (int i = 0; i < Mixer::kOneShotVoices; ++i) mixer->PlayOneShot(ConstantClip(44100, 0.001f));
  RenderFrames(*mixer, 100);
  mixer->PlayOneShot(ConstantClip(44100, 0.5f));
  EXPECT_EQ(mixer->PlayingVoiceCount(), Mixer::kOneShotVoices);
  const auto out = RenderFrames(*mixer, 1);
  // One old voice was dropped and 63 remain at 0.001 each. The literal 0.063 therefore holds for a
  // pool of 64 and has to change along with kOneShotVoices.
  EXPECT_NEAR(out[0], 0.5f + 0.063f, 1e-5);
}

TEST_F(MixerTest, OneShotsFollowTheirSourceAndStopWithIt) {
  MixerSource source(mixer);
  source.SetVolume(0.5f);
  source.PlayOneShot(ConstantClip(2000, 0.8f), 0.5f);
  auto out = RenderFrames(*mixer, 1);
  EXPECT_FLOAT_EQ(out[0], 0.8f * 0.5f * 0.5f);
  EXPECT_TRUE(source.IsPlaying());
  source.SetPitch(2.0f);  // the game's slow-motion factor reaches one-shots already playing
  // One clip frame has been played, and the other 1999 take 1000 output frames at pitch 2. At the
  // old pitch the shot would still be sounding.
  RenderFrames(*mixer, 1000);
  EXPECT_FALSE(source.IsPlaying());

  source.PlayOneShot(ConstantClip(2000, 0.8f));
  source.Stop();
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_EQ(NonSilentFrames(RenderFrames(*mixer, 64)), 0);
}

// The control API and Render run on different threads; every one-shot started while the audio
// thread mixes must still be heard, all of it, exactly once.
TEST_F(MixerTest, OneShotsStartedWhileTheAudioThreadMixesAreNeverLost) {
  constexpr int kShots = 600;
  constexpr int kFrames = 100;
  constexpr float kLevel = 0.001f;
  const auto clip = ConstantClip(kFrames, kLevel);
  std::atomic<bool> done{false};
  // Written by the audio thread alone and read after join, so it needs no lock.
  double sum = 0.0;
  std::thread audio([&] {
    std::vector<float> out(2 * 256);
    while (true) {
      // Read before rendering, so that once it is true at least one whole Render follows the last
      // PlayOneShot before the loop may end.
      const bool last = done.load();
      mixer->Render(out.data(), 256);
      for (size_t i = 0; i < out.size(); i += 2) sum += out[i];
      if (last && mixer->PlayingVoiceCount() == 0) break;
    }
  });
  for (int i = 0; i < kShots; ++i) {
    // Stay well inside the voice pool: this is about the threads, not about stealing.
    while (mixer->PlayingVoiceCount() > Mixer::kOneShotVoices / 2) std::this_thread::yield();
    mixer->PlayOneShot(clip);
  }
  done = true;
  audio.join();
  // The expected total is 60. A single lost or doubled shot would shift it by 0.1, a hundred times
  // the tolerance.
  EXPECT_NEAR(sum, kShots * kFrames * kLevel, 1e-3);
}

// ---- the sum: limiter and gains --------------------------------------------------------------

TEST_F(MixerTest, QuietMixPassesUntouched) {
  // Three sines in phase peak at 0.84, a level the limiter has to leave alone.
  for (int i = 0; i < 3; ++i) mixer->PlayOneShot(SineClip(4410, 440.0, 0.28f));
  const auto clip = SineClip(4410, 440.0, 0.28f);
  const auto out = RenderFrames(*mixer, 4410);
  for (int i = 0; i < 4410; ++i) {
    ASSERT_FLOAT_EQ(out[2 * i], 3 * clip->Samples()[i]) << i;
    ASSERT_EQ(out[2 * i], out[2 * i + 1]);
  }
}

TEST_F(MixerTest, LoudSumStaysUnderMinusOneDbfsWithoutSquaringOff) {
  constexpr int kFrames = 22050;
  const auto clip = SineClip(kFrames, 220.0, 0.9f);
  for (int i = 0; i < 8; ++i) mixer->PlayOneShot(clip);  // 7.2 times full scale
  const auto out = RenderFrames(*mixer, kFrames);
  int atCeiling = 0;
  for (int i = 0; i < kFrames; ++i) {
    ASSERT_LT(std::fabs(out[2 * i]), std::pow(10.0f, -1.0f / 20.0f)) << i;  // -1 dBFS
    if (std::fabs(out[2 * i]) > 0.999f * SoftLimiter::kCeiling) ++atCeiling;
  }
  // Hard clipping would pin nine tenths of the wave to the ceiling; the limiter only touches
  // the peaks.
  EXPECT_LT(atCeiling, kFrames / 10);
  // The gain moves slowly: the output is still a sine, just quieter.
  for (int i = 2205; i < kFrames; ++i) {
    // Output divided by input is the gain at that frame. Inputs below 1.0 are skipped because the
    // quotient is unreliable near a zero crossing, and 0/0 would be NaN.
    const float in = 8 * clip->Samples()[i];
    if (std::fabs(in) < 1.0f) continue;
    const float prevIn = 8 * clip->Samples()[i - 1];
    if (std::fabs(prevIn) < 1.0f) continue;
    ASSERT_NEAR(out[2 * i] / in, out[2 * i - 2] / prevIn, 0.002f) << i;
  }
}

TEST_F(MixerTest, GroupGainsMasterAndListenerMultiply) {
  MixerSource fx(mixer);
  fx.SetClip(ConstantClip(44100, 0.5f));
  fx.SetLoop(true);
  fx.Play();
  // -6.0206 dB is a factor of 0.5, so the 0.5 clip comes out at 0.25 here, and at 0.125 once
  // Master is lowered by the same amount.
  mixer->SetGroupGainDb(AudioGroup::Fx, -6.0206f);
  RenderFrames(*mixer, 1024);  // past the ramp
  EXPECT_NEAR(RenderFrames(*mixer, 1)[0], 0.25f, 1e-4);

  mixer->SetGroupGainDb(AudioGroup::Master, -6.0206f);
  RenderFrames(*mixer, 1024);
  EXPECT_NEAR(RenderFrames(*mixer, 1)[0], 0.125f, 1e-4);

  fx.SetGroup(AudioGroup::Music);  // Music is at 0 dB, still under Master
  RenderFrames(*mixer, 1024);
  EXPECT_NEAR(RenderFrames(*mixer, 1)[0], 0.25f, 1e-4);

  mixer->SetListenerVolume(0.0f);
  RenderFrames(*mixer, 1024);
  EXPECT_EQ(NonSilentFrames(RenderFrames(*mixer, 512)), 0);
  // A listener volume of 0 silences the output but does not stop the voice.
  EXPECT_TRUE(fx.IsPlaying());
}

TEST_F(MixerTest, StereoClipKeepsItsSides) {
  // Four interleaved samples make two frames, left then right.
  const auto clip = AudioClip::Create("stereo", 2, 44100, {0.1f, -0.2f, 0.3f, -0.4f});
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->Frames(), 2);
  mixer->PlayOneShot(clip);
  const auto out = RenderFrames(*mixer, 3);
  EXPECT_FLOAT_EQ(out[0], 0.1f);
  EXPECT_FLOAT_EQ(out[1], -0.2f);
  EXPECT_FLOAT_EQ(out[2], 0.3f);
  EXPECT_FLOAT_EQ(out[3], -0.4f);
  EXPECT_EQ(out[4], 0.0f);
}

TEST_F(MixerTest, ClipAtAnotherRateIsResampledToTheMixRate) {
  const auto clip = AudioClip::Create("slow", 1, 22050, std::vector<float>(100, 0.5f));
  mixer->PlayOneShot(clip);
  // At half the mix rate each output frame moves half a clip frame, so 100 frames last 200.
  EXPECT_EQ(NonSilentFrames(RenderFrames(*mixer, 1000)), 200);
}

TEST(AudioClipTest, RejectsWhatCannotPlay) {
  testing::internal::CaptureStderr();
  // Each call breaks one rule: too many channels, three samples that cannot fill stereo frames,
  // and a rate of zero. Each must log its own line.
  EXPECT_EQ(AudioClip::Create("six", 6, 44100, std::vector<float>(6)), nullptr);
  EXPECT_EQ(AudioClip::Create("odd", 2, 44100, std::vector<float>(3)), nullptr);
  EXPECT_EQ(AudioClip::Create("rate", 1, 0, std::vector<float>(3)), nullptr);
  const std::string log = testing::internal::GetCapturedStderr();
  EXPECT_NE(log.find("clip 'six'"), std::string::npos) << log;
  EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 3) << log;
}

}  // namespace
}  // namespace eng
