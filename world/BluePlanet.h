#pragma once
// A planet ringed by a crackling electric field that pulses: after `Deley` the deadly
// field, its sparks and its hum are on for `Interwal` seconds, then off as long, again
// and again; every enable starts over with the delay.
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Sequence.h"

namespace eng {
class AudioSource;
class GameObject;
class ParticleSystem;
}  // namespace eng

class BluePlanet : public eng::Component {
 public:
  eng::Ref<eng::AudioSource> Audio;  // the hum
  float Interwal = 1;
  float Deley = 0;
  eng::Ref<eng::ParticleSystem> PartPAra;
  eng::Ref<eng::GameObject> Killer;  // the deadly field

  void Fields(eng::FieldVisitor& v) override;
  void OnEnable() override;

 private:
  eng::Sequence PulsE();
  void Pole(bool on);
};
