#pragma once
// A vehicle that rolls over onto the ground or a building turns itself back upright,
// always clockwise, at a steady speed.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace eng {
class Rigidbody2D;
}  // namespace eng

class FlipProtect : public eng::Component {
 public:
  eng::Ref<eng::Rigidbody2D> Rig;
  float Speed = 150;  // degrees per second
  bool Obracaj = false;

  void Fields(eng::FieldVisitor& v) override;
  void OnEnable() override;
  void FixedUpdate() override;
  void OnTriggerEnter2D(eng::Collider2D& other) override;

 private:
  static bool Stoi(float rotation);
  float kat_ = 0;         // where the turn has got to
  bool poKroku_ = false;  // a turning step has been simulated since the last check
};
