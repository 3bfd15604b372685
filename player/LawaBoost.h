#pragma once
// The lava boost that a full blue-coin meter releases: for `Czas` − 5 seconds the dragon
// is pushed forward up to a speed cap, cannot be hurt and glows with lava; a blast at
// its start and a larger one at its end wreck what is around it.
//
// Sits on the dragon's child LawaBoostSprajty, which stays hidden between boosts.
#include <vector>

#include "core/AudioEvent.h"
#include "platform/core/Assets.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/MethodTable.h"
#include "platform/core/Object.h"
#include "platform/core/Sequence.h"

namespace eng {
class AudioSource;
class ParticleSystem;
class Rigidbody2D;
}  // namespace eng
class Dragon;

class LawaBoost : public eng::Component {
 public:
  float Czas = 10;  // the boost lasts Czas - 5 s of game time
  float CzasStart = 0, CzasTemp = 0;
  float MaxSpeed = 20;
  eng::Ref<eng::ParticleSystem> PartDym;
  eng::Ref<eng::AudioSource> Audio;  // the running sound, a loop
  eng::AssetRef<AudioEvent> AudioBUp, AudioBDown;
  eng::Ref<eng::Rigidbody2D> Rig;
  std::vector<eng::Color> KolorTrBoost, KolorTrNormal;
  int Starty = 0;  // boosts begun, for the checks
  bool EfektWlaczony = false;

  static constexpr float kSila = 80;          // N along the velocity
  static constexpr float kTlumienie = 0.99f;  // per pushed step

  void StartBoost();
  void WlaczEfektWizual();
  void ZamknijEfektWizual();
  eng::Sequence BoostTime();
  // One step's push: only while 0 < vx < MaxSpeed, the damping only with the push.
  void Pchnij();

  void Fields(eng::FieldVisitor& v) override;
  static void Methods(eng::MethodTable& t);
  void OnDisable() override;

 private:
  Dragon* Smok() const;
  // The flags back off, except the immortality a Tsunami or an immortal dragon keeps
  // for its whole stay.
  static void ZdejmijFlagi();
  void Dym(float bomba, float czas);
};
