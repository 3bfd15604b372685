#pragma once
// The gunner riding behind the princess: he fires the gun the run's inventory holds at
// the cars that come into his sight, turning his barrel toward them while they are
// ahead of or below the dragon, reloads when the dragon surfaces and follows the
// inventory's changes of gun.
#include <string>
#include <vector>

#include "core/WeaponClass.h"
#include "platform/core/Assets.h"
#include "platform/core/Component.h"
#include "platform/core/LayerMask.h"
#include "platform/core/MethodTable.h"
#include "platform/core/Object.h"
#include "platform/core/Sequence.h"
#include "platform/tween/Tween.h"

namespace eng {
class Collider2D;
class ParticleSystem;
class SkeletonAnimation;
class Transform;
}  // namespace eng

class PlayerGun : public eng::Component {
 public:
  enum class State : int {
    Start = 0,
    BrakCelu = 1,
    BrakBroni = 2,
    ZmianaBroni = 3,
    Strzelam = 4,
    Laduje = 5
  };

  State myStateT = State::Start;
  eng::Ref<eng::SkeletonAnimation> SkelAnim;
  eng::Ref<eng::Transform> GunLufa;
  eng::Ref<eng::ParticleSystem> Part;
  eng::Ref<eng::ParticleSystem> MuzzlePart;
  eng::Ref<eng::Transform> targetCel;
  bool StrzelamDobryKont = false;
  float Angle = 0;
  std::vector<eng::Collider2D*> KoliTemp;
  eng::LayerMask LayersKiedyNieStrzela;
  std::string AudioSound;
  float BoneAlphaT = 0;
  eng::TweenHandle Tween;
  bool BronGotowa = false;
  bool BylPodZiemiaT = false;
  WeaponClass* WybranaBron = nullptr;
  float AngleSmoth = 0;
  float VelS = 0;
  bool OnFire = false;

  State myState() const { return myStateT; }
  void SetMyState(State value);
  float BoneAlpha() const { return BoneAlphaT; }
  void SetBoneAlpha(float a) { BoneAlphaT = a; }
  bool BylPodZiemia() const { return BylPodZiemiaT; }
  void SetBylPodZiemia(bool pod);

  // The inventory's notice: a gun in use, or none left.
  void JestZmiana(bool CzyJestBron);
  void BrakCelu();
  void SprawdzCel(eng::GameObject& o);

  // The barrel may fire at angles below 120 or above 270 degrees (ahead and below).
  static bool WOknieStrzalu(float a) { return a < 120 || a > 270; }
  // The rider's shortest-turn smoothing toward `target` degrees.
  static float SmoothAngle(float current, float target, float& vel, float smoothTime, float dt);

  void Fields(eng::FieldVisitor& v) override;
  static void Methods(eng::MethodTable& t);
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void OnTriggerEnter2D(eng::Collider2D& other) override;
  void OnTriggerExit2D(eng::Collider2D& other) override;

 private:
  eng::Sequence BrakCeluE();
  eng::Sequence BrakBroniE();
  eng::Sequence ZmianaBroniE();
  eng::Sequence CoKlatkeE();
  eng::Sequence StrzelanieE();
  eng::Sequence PierwszaKlatkaE();
  void Laduj();
  void Tor(int track, const std::string& anim, bool loop);
  void ZatrzymajTween(bool dokoncz);
  bool Zablokowany();
};
