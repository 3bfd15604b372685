/*
 * Switches a field on and off by turns in an endless coroutine, with Pole keeping the object, the
 * particles and the sound in step. A full cycle lasts twice Interwal.
 */
#include "world/BluePlanet.h"

#include "core/RunCounters.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/RunSummary.h"
#include "platform/core/TypeRegistry.h"
#include "platform/render/ParticleSystem.h"

REGISTER_COMPONENT(BluePlanet);

void BluePlanet::Fields(eng::FieldVisitor& v) {
  v("Audio", Audio);
  v("Interwal", Interwal);
  v("Deley", Deley);
  v("PartPAra", PartPAra);
  v("Killer", Killer);
}

void BluePlanet::OnEnable() { StartSequence(PulsE()); }

// Each part is optional. The sound is muted rather than stopped, so nothing has to play it again.
void BluePlanet::Pole(bool on) {
  if (Killer) Killer->SetActive(on);
  if (PartPAra) {
    if (on) {
      PartPAra->Play();
    } else {
      PartPAra->Stop();
    }
  }
  if (Audio) Audio->SetMute(!on);
}

eng::Sequence BluePlanet::PulsE() {
  // Pole is not called before the delay, so until then the parts stay as they were.
  co_await eng::WaitForSeconds(Deley);
  for (;;) {
    Pole(true);
    eng::RunSummary::Add(RunCounters::FieldPulses, 1);
    co_await eng::WaitForSeconds(Interwal);
    Pole(false);
    co_await eng::WaitForSeconds(Interwal);
  }
}
