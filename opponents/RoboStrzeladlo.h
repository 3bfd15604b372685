#pragma once
// A robot gun that fires series while it is on screen: a warning (the "!" badge and its
// lamp), a short random wait, a fixed number of recoiling shots, then a pause.
#include <string>

#include "core/AudioEvent.h"
#include "platform/core/Assets.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Sequence.h"

namespace eng {
class Animator;
class ParticleSystem;
class Rigidbody2D;
}  // namespace eng
class PartKol;

class RoboStrzeladlo : public eng::Component {
 public:
  int IleStrzalowWseri = 5;
  float PrzerwaWSeri = 0.2f;
  float PrzerwaMiedzyStrzelaneiem = 4;
  float TimeOffset = 0;
  float TimeBeforeShot = 0;
  bool inFire = false;
  eng::Ref<eng::Animator> EfektStrzalu;
  std::string EfektStan = "Strzal";  // the muzzle flash's state, restarted each shot
  eng::Ref<eng::Transform> Lufa;
  eng::Ref<PartKol> PartFire;
  std::string PartFireGunSciezka;
  eng::TemplateRef PociskRig;
  eng::Ref<eng::Rigidbody2D> RigImpakt;
  float MocImpaktu = 50;
  eng::AssetRef<AudioEvent> AudioStart{"Data/Sounds/RoboStrzeladlo_AudioStart"};
  eng::Ref<eng::ParticleSystem> PartLight;

  void Fields(eng::FieldVisitor& v) override;
  void Awake() override;
  void OnEnable() override;

  // Strictly between the screen-edge markers; never without the level streamer.
  static bool NaEkranie(float x);

 private:
  eng::Sequence MojUpdate();
  eng::Sequence FireF();
  void Strzal();
};
