#include "platform/audio/AudioSystem.h"

namespace eng {

AudioSystem::AudioSystem(Engine& engine)
    : engine_(engine),
      mixer_(Mixer::Create()),
      sounds_((engine.assetsDir() / "sounds").string()),
      manual_(mixer_) {
  mixer_->LoadSettings(sounds_.Root() + "/mixer.json");
  hook_ = engine_.AddHook(Phase::EndFrame, 0, [this] { EndFrame(); });
}

AudioSystem::~AudioSystem() { engine_.RemoveHook(hook_); }

void AudioSystem::EndFrame() {
  // Unscaled: the game pauses by setting the time scale near zero, and the fade out of the pause
  // snapshot must still run.
  const double real = engine_.time().unscaledDeltaTime;
  mixer_->AdvanceTransitions(real);
  if (!deviceDriven_) manual_.Advance(real);
}

}  // namespace eng
