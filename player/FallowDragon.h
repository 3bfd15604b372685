#pragma once
// Something that trails the dragon as the tail does, without the tail's details.
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace eng {
class Rigidbody2D;
class Transform;
}  // namespace eng

class FallowDragon : public eng::Component {
 public:
  eng::Ref<eng::Transform> target;
  eng::Ref<eng::Transform> targetRot;
  eng::Vec3 Vel;
  float Angle = 0;
  float Vel2 = 0;
  float demp = 0.24f;
  bool Zabity = false;
  bool Stop = false;
  eng::Ref<eng::Rigidbody2D> Rig;
  float Moznik = 1.2f;

  void Fields(eng::FieldVisitor& v) override;
  void Awake() override;
  void Update() override;
  void FixedUpdate() override;
};
