#pragma once
// The walking giant dragon: it walks right at a steady pace, jumps on an upward swipe,
// leaps high when it is stuck and the player taps, and fires the gun on its back while
// a finger is held, its back and gun swinging between two angles. Its landings drop a
// big blast just ahead of its feet.
#include <string>

#include "core/AudioEvent.h"
#include "platform/core/Assets.h"
#include "platform/core/Component.h"
#include "platform/core/LayerMask.h"
#include "platform/core/Math.h"
#include "platform/core/MethodTable.h"
#include "platform/core/Object.h"
#include "platform/core/Sequence.h"
#include "platform/tween/TweenHandle.h"

namespace eng {
class Animator;
class Collider2D;
class ParticleSystem;
class Rigidbody2D;
class Transform;
struct Gesture;
}  // namespace eng

class Godzilla : public eng::Component {
 public:
  static constexpr float kMarsz = 10;  // walking speed
  static constexpr eng::Vec2 kSkok{150, 180};
  static constexpr eng::Vec2 kSuperSkok{180, 250};

  eng::Ref<eng::Rigidbody2D> Rig;
  std::string WeaponSoind = "gun_6";
  bool Grounded = false;
  eng::LayerMask LayersGround;
  eng::Ref<eng::Transform> Pivot;
  eng::Ref<eng::Transform> BoneKregoslup;
  eng::Ref<eng::Animator> Anim;
  eng::Ref<eng::Transform> GunCelBone;
  eng::TweenHandle Tweennn;
  eng::AssetRef<AudioEvent> BoomOZiemie;
  float MaxAngle = 50;
  float MinAngle = 10;
  float AngleNew = 0;
  bool Dotyk = false;
  int Kierunek = 1;
  eng::Ref<eng::ParticleSystem> PartGun;
  eng::Ref<eng::ParticleSystem> PartMuzze;
  float nextActionTime = 0;
  float period = 0.1f;
  float TimeT = 0;
  bool Swipe = false;
  bool JumpB = false;
  eng::Vec2 MyREalVel;
  eng::Ref<eng::Collider2D> MyKol;
  bool SuperJumpB = false;
  int Strzaly = 0;  // shots fired, for the checks

  void On_TouchStart(const eng::Gesture& g);
  void On_TouchDown(const eng::Gesture& g);
  void On_TouchUp(const eng::Gesture& g);
  void On_Swipe(const eng::Gesture& g);
  void Jump();
  void SuperJump();
  bool IsGrounded() const;
  // The landing's blast and dust, when it lands.
  void Ladowanie();
  // One frame's aim of the back bone, `dt` seconds long.
  void Celuj(float dt);
  // The shots due by this frame's clock (one at most).
  void Strzelaj(float dt);

  void Fields(eng::FieldVisitor& v) override;
  static void Methods(eng::MethodTable& t);
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  bool subscribed_ = false;
  eng::Sequence PierwszaKlatkaE();
  eng::Sequence LadowanieE();
  void Zaslon(bool on);
};
