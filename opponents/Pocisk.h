#pragma once
// A pooled projectile: it leaves along its own direction at `Moc`, may spin, and may
// trail fire smoke. What it does when it hits belongs to the components on its template;
// the shooter's scheduled despawn takes it away.
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace eng {
class Rigidbody2D;
}  // namespace eng

class Pocisk : public eng::Component {
 public:
  eng::Vec3 Kierunek{1, 0, 0};  // in the projectile's own space
  eng::Ref<eng::Rigidbody2D> Rig;
  float Moc = 20;
  bool Rotacja = false;
  float RotSpeed = -10;  // torque per frame
  eng::Ref<eng::Transform> Smoke;
  float JakDlugoSmoke = 3;

  void Fields(eng::FieldVisitor& v) override;
  void Awake() override;
  void OnSpawned() override;
  void FixedUpdate() override;
};
