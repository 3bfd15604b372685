/*
 * Steps an audio device by hand, as a game loop would, and checks that the clip ends by those
 * steps alone and that the output is recorded.
 */
#include <gtest/gtest.h>

#include "platform/audio/ManualAudioDevice.h"
#include "platform/audio/MixerSource.h"
#include "tests/platform/audio/AudioTestClips.h"

namespace eng {
namespace {

using test::ConstantClip;

TEST(ManualAudioDeviceTest, GameClockEndsClipsWithoutASoundCard) {
  auto mixer = Mixer::Create();
  ManualAudioDevice device(mixer, true);
  MixerSource source(mixer);
  source.SetClip(ConstantClip(4410, 0.5f));  // 0.1 s
  source.Play();
  // Five steps make 3675 frames, short of the clip's 4410; two more pass its end.
  for (int frame = 0; frame < 5; ++frame) device.Advance(1.0 / 60.0);
  EXPECT_TRUE(source.IsPlaying());
  for (int frame = 0; frame < 2; ++frame) device.Advance(1.0 / 60.0);
  EXPECT_FALSE(source.IsPlaying());
  // 7 frames of 1/60 s is 5145 audio frames, fractions carried, not dropped.
  EXPECT_EQ(device.FramesRendered(), 5145);
  EXPECT_EQ(device.Recorded().size(), 2u * 5145);
  EXPECT_EQ(device.Recorded()[0], 0.5f);
}

}  // namespace
}  // namespace eng
