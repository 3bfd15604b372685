#pragma once
// A companion that hovers at its own random offset around the player, smoothly, the
// more tightly the faster the player flies.
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace eng {
class Rigidbody2D;
}

class DragonMini2 : public eng::Component {
 public:
  eng::Ref<eng::Rigidbody2D> target;
  eng::Ref<eng::Rigidbody2D> Rig;
  eng::Vec3 PodajV;
  float demp = 0.1f;
  float Moznik = 0.7f;
  eng::Vec3 Vel;
  eng::Vec2 ofset;

  void Fields(eng::FieldVisitor& v) override;
  void Awake() override;
  void Start() override;
  void Update() override;
  void FixedUpdate() override;
};
