#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/audio/Mixer.h"

namespace eng {

// Plays the mixer through SDL (float32 stereo at 44100 Hz; SDL's thread calls Mixer::Render).
// When the sound card cannot be opened it falls back to SDL's dummy driver, which still pulls the
// mixer in real time; if even that fails it is Silent and the mixer must be pulled on the game
// clock instead (AudioSystem does that unless told SetDeviceDriven(true), which is right only in
// Device mode). Every failure is one log line; none stops the game.
class SdlAudioDevice {
 public:
  enum class Mode { Closed, Device, Silent };

  explicit SdlAudioDevice(std::shared_ptr<Mixer> mixer);
  ~SdlAudioDevice();
  SdlAudioDevice(const SdlAudioDevice&) = delete;
  SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

  // Returns the mode it ended up in (never Closed).
  Mode Open();
  void Close();

  Mode CurrentMode() const { return mode_; }
  // "alsa", "pulseaudio", "dummy", ... or empty with no device.
  const std::string& DriverName() const { return driver_; }

 private:
  bool TryOpen();
  static void Callback(void* userdata, std::uint8_t* stream, int length);

  std::shared_ptr<Mixer> mixer_;
  Mode mode_ = Mode::Closed;
  std::uint32_t device_ = 0;
  bool subsystem_ = false;
  bool dummyByHand_ = false;  // SDL's audio was started for the dummy driver alone
  std::string driver_;
};

}  // namespace eng
