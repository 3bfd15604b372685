#pragma once
// A car tipped past 30 degrees either way is pushed back onto its wheels, harder out of
// a right-hand tilt.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace eng {
class Rigidbody2D;
}  // namespace eng

class UnFlipCar : public eng::Component {
 public:
  eng::Ref<eng::Rigidbody2D> Rig;
  float SpeedIloraz = 1;

  void Fields(eng::FieldVisitor& v) override;
  void Awake() override;
  void FixedUpdate() override;

  // The torque for a tilt of `z` degrees (0-360).
  float Moment(float z) const;
};
