// The game's mix as a player hears it: its own sounds at its own group levels stay under
// -1 dBFS however many play at once, none is pinned to the ceiling, and the music sits under
// the effects.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/audio/Mixer.h"
#include "platform/audio/MixerSource.h"
#include "platform/audio/SoundLibrary.h"
#include "tests/platform/audio/AudioTestClips.h"

namespace eng {
namespace {

const std::string kSounds = std::string(GAME_ASSETS_DIR) + "/sounds";
const float kMinusOneDbfs = std::pow(10.0f, -1.0f / 20.0f);

double Rms(const std::vector<float>& s) {
  double sum = 0;
  for (float v : s) sum += static_cast<double>(v) * v;
  return std::sqrt(sum / static_cast<double>(s.size()));
}

class MixLevel : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(mixer->LoadSettings(kSounds + "/mixer.json"));
    music.SetGroup(AudioGroup::Music);
    music.SetLoop(true);
    music.SetClip(library.Load("Muzyka/Battle"));
    fx.SetGroup(AudioGroup::Fx);
  }
  AudioClipPtr Sound(const char* name) {
    auto clip = library.Load(name);
    EXPECT_TRUE(clip) << name;
    return clip;
  }

  std::shared_ptr<Mixer> mixer = Mixer::Create();
  SoundLibrary library{kSounds};
  MixerSource music{mixer};
  MixerSource fx{mixer};
};

TEST_F(MixLevel, ManyOneShotsOverMusicStayUnderMinusOneDbfs) {
  const std::vector<AudioClipPtr> shots = {Sound("Explosion"), Sound("EXPL1"), Sound("Exp2"),
                                           Sound("Hit"),       Sound("Coin"),  Sound("Jump"),
                                           Sound("boss_death")};
  music.Play();
  std::vector<float> out;
  // Bursts of every sound at once, ten times a second for five seconds.
  for (int burst = 0; burst < 50; ++burst) {
    for (const auto& s : shots) fx.PlayOneShot(s);
    const auto block = test::RenderFrames(*mixer, 4410);
    out.insert(out.end(), block.begin(), block.end());
  }
  float peak = 0;
  int pinned = 0;  // neighbouring samples both at the output's peak: a squared-off top
  for (size_t i = 0; i < out.size(); ++i) {
    peak = std::max(peak, std::fabs(out[i]));
    ASSERT_LT(std::fabs(out[i]), kMinusOneDbfs) << "sample " << i;
  }
  for (size_t i = 2; i < out.size(); i += 2) {
    pinned += std::fabs(out[i]) == peak && std::fabs(out[i - 2]) == peak;
  }
  EXPECT_EQ(pinned, 0);
  EXPECT_GT(peak, 0.5f) << "the busy mix is loud, not muted";
}

TEST_F(MixLevel, MusicSitsUnderTheEffects) {
  music.Play();
  const double musicAlone = Rms(test::RenderFrames(*mixer, 44100));
  music.Stop();
  test::RenderFrames(*mixer, 4410);
  fx.PlayOneShot(Sound("Explosion"));
  const double explosion = Rms(test::RenderFrames(*mixer, 8820));
  EXPECT_LT(musicAlone, explosion);
  EXPECT_GT(musicAlone, 0.02) << "music still heard";
}

}  // namespace
}  // namespace eng
