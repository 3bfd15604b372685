/*
 * Opens the audio device with a driver that exists and one that does not, and checks that it ends
 * up in a working mode both times and closes again.
 */
#include "platform/sdl/SdlAudioDevice.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace eng {
namespace {

// Headless runs, CI and machines without speakers must all get a working (silent) mixer.
TEST(SdlAudioDeviceTest, NoSoundCardIsNeverFatal) {
  for (const char* driver : {"dummy", "no_such_driver"}) {
    // Must be set before Open(), which is where the driver gets chosen.
    setenv("SDL_AUDIODRIVER", driver, 1);
    auto mixer = Mixer::Create();
    SdlAudioDevice device(mixer);
    testing::internal::CaptureStderr();
    const auto mode = device.Open();
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(mode, SdlAudioDevice::Mode::Closed) << driver;
    if (mode == SdlAudioDevice::Mode::Device) {
      EXPECT_EQ(device.DriverName(), "dummy") << log;
    }
    if (std::string(driver) != "dummy") {
      EXPECT_NE(log, "") << "a fallback is logged";
    }
    device.Close();
    EXPECT_EQ(device.CurrentMode(), SdlAudioDevice::Mode::Closed);
  }
  // Leaves a silent driver set for later tests in this process.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
}

}  // namespace
}  // namespace eng
