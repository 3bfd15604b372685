#pragma once
// A homing rocket: it speeds up and turns smoothly towards the dragon, and while its
// fuel lasts pulls up ahead when the ground comes close below. It blows up on any
// collision; a rocket that finds no dragon goes straight back to the pool.
#include "platform/core/Component.h"
#include "platform/core/LayerMask.h"
#include "platform/core/Math.h"
#include "platform/core/MethodTable.h"
#include "platform/core/Object.h"

namespace eng {
class Rigidbody2D;
}  // namespace eng

class Rakieta : public eng::Component {
 public:
  eng::Ref<eng::Rigidbody2D> Rig;
  eng::Ref<eng::Transform> Target;  // weak: a gone dragon leaves the last goal
  eng::Vec3 CelPodrozy;
  float SpeedX = 14;
  float MySpeed = 0;
  float AngleSpeed = 0.5f;
  float MaxOdlZimieSet = 6;
  float MinOdlZimieSet = 4;
  eng::Ref<eng::Transform> trans;
  eng::LayerMask MAskaZiemi;
  float SmothAngle = 0;  // kept from flight to flight
  float Vel = 0, Vel2 = 0;
  float Angle = 0;
  float Paliwo = 10;
  float IleMaPaliwa = 0;
  bool ZaBliskoZiemi = false;
  float MaxOdlDoZiemi = 0;

  void Wylacz();

  void Fields(eng::FieldVisitor& v) override;
  static void Methods(eng::MethodTable& t);
  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void FixedUpdate() override;
  void OnCollisionEnter2D(eng::Collision2D& c) override;

 private:
  bool leci_ = false;
};
