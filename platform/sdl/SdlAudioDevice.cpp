#include "platform/sdl/SdlAudioDevice.h"

#include <SDL.h>

#include "platform/audio/AudioLog.h"

namespace eng {

SdlAudioDevice::SdlAudioDevice(std::shared_ptr<Mixer> mixer) : mixer_(std::move(mixer)) {}

SdlAudioDevice::~SdlAudioDevice() { Close(); }

SdlAudioDevice::Mode SdlAudioDevice::Open() {
  if (mode_ != Mode::Closed) return mode_;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
    subsystem_ = true;
    if (TryOpen()) return mode_ = Mode::Device;
  } else {
    AudioLogWarning(std::string("SDL audio does not start (") + SDL_GetError() + ")");
  }
  // No sound card (a server, a container, a bad SDL_AUDIODRIVER): the dummy driver still runs the
  // mixer in real time, so sounds start and end as they would with speakers.
  if (SDL_AudioInit("dummy") == 0) dummyByHand_ = !subsystem_;
  if (SDL_GetCurrentAudioDriver() && TryOpen()) {
    AudioLogWarning("playing through the dummy audio driver (no sound will be heard)");
    return mode_ = Mode::Device;
  }
  AudioLogWarning("no audio device at all; the game runs silently");
  driver_.clear();
  return mode_ = Mode::Silent;
}

bool SdlAudioDevice::TryOpen() {
  SDL_AudioSpec want{};
  want.freq = Mixer::kSampleRate;
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  // About 12 ms: short enough that a one-shot lands with the hit that caused it.
  want.samples = 512;
  want.callback = &SdlAudioDevice::Callback;
  want.userdata = this;
  SDL_AudioSpec have{};
  // No changes allowed: SDL converts for us if the card wants something else.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  const char* driver = SDL_GetCurrentAudioDriver();
  driver_ = driver ? driver : "";
  if (device_ == 0) {
    AudioLogWarning("cannot open an audio device with driver '" + driver_ + "' (" + SDL_GetError() +
                    ")");
    return false;
  }
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

void SdlAudioDevice::Close() {
  if (device_ != 0) {
    SDL_CloseAudioDevice(device_);
    device_ = 0;
  }
  if (subsystem_) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    subsystem_ = false;
  } else if (dummyByHand_) {
    SDL_AudioQuit();
  }
  dummyByHand_ = false;
  mode_ = Mode::Closed;
}

void SdlAudioDevice::Callback(void* userdata, std::uint8_t* stream, int length) {
  auto* self = static_cast<SdlAudioDevice*>(userdata);
  const int frames = length / static_cast<int>(2 * sizeof(float));
  self->mixer_->Render(reinterpret_cast<float*>(stream), frames);
}

}  // namespace eng
