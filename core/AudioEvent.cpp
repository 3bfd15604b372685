#include "core/AudioEvent.h"

#include "core/ExtRandom.h"
#include "core/HubLinks.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/TypeRegistry.h"

REGISTER_DATA_ASSET(SimpleAudioEvent);

void RangedFloat::Fields(eng::FieldVisitor& v) {
  v("minValue", minValue);
  v("maxValue", maxValue);
}

void SimpleAudioEvent::Fields(eng::FieldVisitor& v) {
  v("clips", clips);
  v("volume", volume);
  v("pitch", pitch);
}

void SimpleAudioEvent::Play(eng::AudioSource& source, float Vel) {
  if (clips.empty()) return;
  source.SetClip(eng::AudioSystem::Get().LoadClip(ExtRandom<std::string>::Choice(clips)));
  source.SetVolume(Vel);
  // Sounds slow down with the game in slow motion: the run hub's time factor, or the
  // engine's time scale where there is no hub (tools, tests of a lone source).
  float factor = HubLinks::JestHub() ? HubLinks::_time() : eng::Time::timeScale();
  float p = eng::Random::Range(pitch.minValue, pitch.maxValue) * factor;
  source.SetPitch(p);
  source.Play();
}
