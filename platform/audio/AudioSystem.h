#pragma once

#include <memory>
#include <string>

#include "platform/audio/ManualAudioDevice.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/SoundLibrary.h"
#include "platform/core/Engine.h"

namespace eng {

// The engine's audio: one mixer (groups and snapshots from sounds/mixer.json), the sound library
// under <assets>/sounds, and the per-frame work: snapshot fades on real time, and, until a sound
// device takes over pulling the mixer, rendering on the game clock so that clips still end in
// headless runs and tests.
class AudioSystem : public EngineService {
 public:
  explicit AudioSystem(Engine& engine);
  ~AudioSystem() override;

  static AudioSystem& Get() { return Engine::Get().Service<AudioSystem>(); }

  const std::shared_ptr<Mixer>& mixer() const { return mixer_; }
  SoundLibrary& sounds() { return sounds_; }
  // A sound by name ("Coin", "Muzyka/Battle"); nullptr (logged once) when it cannot be made.
  std::shared_ptr<AudioClip> LoadClip(const std::string& name) { return sounds_.Load(name); }

  // The SDL backend says so once its device pulls the mixer from the audio thread.
  void SetDeviceDriven(bool driven) { deviceDriven_ = driven; }
  bool deviceDriven() const { return deviceDriven_; }
  ManualAudioDevice& manualDevice() { return manual_; }

  // The listener's volume, 0 or 1 in the game.
  void SetListenerVolume(float volume) { mixer_->SetListenerVolume(volume); }
  float listenerVolume() const { return mixer_->ListenerVolume(); }

 private:
  void EndFrame();

  Engine& engine_;
  std::shared_ptr<Mixer> mixer_;
  SoundLibrary sounds_;
  ManualAudioDevice manual_;
  bool deviceDriven_ = false;
  int hook_ = 0;
};

}  // namespace eng
