#pragma once
// The gun of an armed enemy or vehicle. One "Fire" event of the figure fires it: the
// gun's own animation and sound, a burst of its particle gun (or its plain shot sound),
// a pooled projectile from the muzzle, the muzzle smoke, a kick of the barrel, the
// visible rocket hidden until it is reloaded a second later, and "PlayAtak" for whoever
// plays the attack.
#include <string>

#include "platform/core/Assets.h"
#include "platform/core/Component.h"
#include "platform/core/MethodTable.h"
#include "platform/core/Object.h"
#include "platform/core/Sequence.h"

namespace eng {
class Animator;
class GameObject;
class ParticleSystem;
class Rigidbody2D;
class SkeletonAnimation;
}  // namespace eng
class PartKol;

class EnemyFire : public eng::Component {
 public:
  static constexpr double kPrzeladowanie = 1;
  static constexpr double kZwlokaAnimacji = 0.1;

  std::string GunSound;  // by name: the shot without a particle gun
  eng::Ref<eng::Transform> Lufa;
  eng::TemplateRef Pocisk;
  float TimeToKillPocisk = 4;
  eng::Ref<PartKol> PartPocisk;
  std::string PartFireGunSciezka;  // the particle gun's template, mounted on the muzzle
  eng::Ref<eng::SkeletonAnimation> SkelAnimGun;
  eng::Ref<eng::GameObject> ObjToSendMessege;
  eng::Ref<eng::GameObject> RakietaDoWylObj;
  eng::Ref<eng::ParticleSystem> PartDym;
  eng::Ref<eng::Rigidbody2D> RigLufyDoImp;
  eng::Ref<eng::Animator> AnimGun;
  std::string NazwaAnimGun;
  std::string AudioGunAnim;  // by name

  void Fire();

  void Fields(eng::FieldVisitor& v) override;
  static void Methods(eng::MethodTable& t);
  void Awake() override;
  void OnEnable() override;

 private:
  void ZamontujPartikle();
  eng::Sequence FireE();
  eng::Sequence PrzeladujE();
};
