#pragma once
// The legs of the legged dragon: on the ground they run (their animation follows the
// speed, dust flies, the feet take the ground and the legs push the dragon along it);
// in the air the animated pose takes over again.
#include <array>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/LayerMask.h"
#include "platform/core/MethodTable.h"
#include "platform/core/Object.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/tween/TweenHandle.h"

namespace eng {
class Animator;
class GameObject;
class ParticleSystem;
class Rigidbody2D;
class SkeletonAnimation;
}  // namespace eng
class Dragon;

class ObslugaSpine : public eng::Component {
 public:
  static constexpr float kPromien = 3.4f;  // how far below the legs the ground may be

  eng::Ref<eng::SkeletonAnimation> Szkielet;
  std::vector<std::string> BoneSkel;  // the bones whose override weight the legs drive
  eng::Ref<eng::Animator> SkelAnim;
  eng::Ref<eng::ParticleSystem> PartDym;
  bool Biegnie = false;
  eng::LayerMask ZiemiaLayer;
  std::array<eng::RaycastHit2D, 1> RayT{};
  std::vector<eng::Ref<eng::GameObject>> StopyGrounded;
  bool NaZiemi = false;
  eng::Ref<Dragon> DragonSkr;
  eng::Ref<eng::Rigidbody2D> Rig;
  eng::TweenHandle Tween;
  int intZZiemiaKrawedz = 0;

  float ZmiennaAlpha() const { return alpha_; }
  void SetZmiennaAlpha(float v);
  void OnGraund(bool isItOnGround);
  void Run() {}

  void Fields(eng::FieldVisitor& v) override;
  static void Methods(eng::MethodTable& t);
  void Awake() override;
  void Start() override;
  void Update() override;
  void FixedUpdate() override;

 private:
  float alpha_ = 1;
  void PokazStopy(bool on);
};
