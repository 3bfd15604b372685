#pragma once
// The body of every humanoid ground enemy. Its behaviour steers it only by a target
// speed and a facing: the body eases its horizontal speed towards the target (gravity
// keeps the vertical one), turns the figure left or right, sets the figure's "Run" and
// "Walk" flags, tilts with the slope under its feet, and fires the enemy's shot when the
// figure's fire animation says "Fire".
#include <array>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/LayerMask.h"
#include "platform/core/Math.h"
#include "platform/core/MethodTable.h"
#include "platform/core/Object.h"
#include "platform/core/Sequence.h"
#include "platform/physics/PhysicsTypes.h"

namespace eng {
class Animator;
class Rigidbody2D;
class SkeletonAnimation;
}  // namespace eng
class EnemyLife;

class Enemy : public eng::Component {
 public:
  // Without a dragon every distance reads as this, too far for any attack.
  static constexpr float kBrakGracza = 100000;
  static constexpr float kCzasPredkosci = 0.15f;
  static constexpr float kCzasPochylenia = 0.1f;
  static constexpr double kCoIleSonda = 0.2;
  // How fast the shared enemy shot flies, for leading a moving dragon.
  static constexpr float kPredkoscStrzalu = 32;

  eng::Ref<eng::Rigidbody2D> Rig;
  std::string Anim_Idle = "Anim_Idle";
  std::string Anim_Run = "Anim_Run";
  std::string Anim_Celuje = "Anim_Celuje";
  std::string Anim_Fire = "Anim_Fire";
  std::string Anim_RunFire = "Anim_RunFire";
  std::string Anim_RunFireFront = "Anim_RunFireFront";
  int KierunekT = 0;
  eng::Ref<eng::Animator> Anim;  // holds "Run" and "Walk"; its object turns for facing
  eng::Ref<eng::SkeletonAnimation> skeletonAnim;
  eng::Ref<eng::Transform> PartikleGun;  // the muzzle
  float Angle = 0;                       // slope of the ground under the feet
  eng::LayerMask PodlozeMAska;
  float AngleSmoth = 0;
  float VelS = 0;
  float SpeedTemp = 0;
  bool ObracajDoZiemi = false;
  eng::Ref<EnemyLife> EnemyLifeSkr;
  // The gun arm's constraint, aimed at the dragon while a fire animation plays.
  std::string IkCelowania = "IK_Celuj";

  float SpeedValue() const { return SpeedTemp; }
  // Negative turns the body left, positive right; above 1 it runs, up to 1 it walks,
  // 0 stands and probes the slope.
  void SetSpeedValue(float value);
  int Kierunek() const { return KierunekT; }
  // -1 faces left, 1 right; anything else is only stored.
  void SetKierunek(int value);

  void Fire();
  eng::Vec3 PozNeEkranie() const;
  float DystOdPlayera() const;
  void GroundCheck();
  void Awale();

  // Plays `name` on the figure's own track (looping or once) and queues `potem` after it.
  void GrajSzkielet(const std::string& name, bool loop, const std::string& potem = "");

  void Fields(eng::FieldVisitor& v) override;
  static void Methods(eng::MethodTable& t);
  void Awake() override;
  void OnEnable() override;
  void Update() override;

 private:
  eng::Sequence SondaE();
  void Celuj();
  bool Promien(float dx, std::array<eng::RaycastHit2D, 1>& hit) const;

  eng::Transform* trans = nullptr;
  float SpeedSmoth = 0;
  float SpeedV = 0;
  std::array<eng::RaycastHit2D, 1> RayT{};
  std::array<eng::RaycastHit2D, 1> RayT2{};
};
