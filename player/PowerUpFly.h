#pragma once
// A hovering pickup: it floats ahead of the dragon at about half its speed, sinking
// towards the ground while it is more than a unit above it and climbing when it has gone
// a unit into it, until it is collected or left behind at the screen's left edge.
#include "platform/core/Component.h"
#include "platform/core/LayerMask.h"
#include "platform/core/Object.h"
#include "platform/core/Sequence.h"

namespace eng {
class Collider2D;
class ParticleSystem;
class Rigidbody2D;
class Transform;
}  // namespace eng

class PowerUpFly : public eng::Component {
 public:
  eng::Ref<eng::ParticleSystem> Part;
  eng::Ref<eng::Rigidbody2D> Rig;
  eng::Ref<eng::Transform> trans;
  float SpeedY = 2;
  float SpeedX = 0;
  int GoraDol = 1;
  float SmothX = 0, Vel1 = 0, SmothY = 0, Vel2 = 0;
  eng::LayerMask GroundLayer;
  bool PodZiemia = false;
  float PozZiemiY = 0;
  float OdlOdZiemi = 0;
  eng::Ref<eng::Collider2D> MyKol;
  bool Stop = false;

  // Back to the world pool, once.
  void Usun();

  void Fields(eng::FieldVisitor& v) override;
  void OnEnable() override;
  void Update() override;
  void FixedUpdate() override;

 private:
  eng::Sequence UzbrojE();
  eng::Sequence SterujE();
  void Sonda();
};
