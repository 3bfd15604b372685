/*
 * Each physics step reads the body's angle, and Moment turns it into a torque or into 0 for none.
 */
#include "world/UnFlipCar.h"

#include "platform/core/FieldVisitor.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/Rigidbody2D.h"

REGISTER_COMPONENT(UnFlipCar);

void UnFlipCar::Fields(eng::FieldVisitor& v) {
  v("Rig", Rig);
  v("SpeedIloraz", SpeedIloraz);
}

void UnFlipCar::Awake() {
  if (!Rig) Rig = GetComponent<eng::Rigidbody2D>();
}

float UnFlipCar::Moment(float z) const {
  if (z > 30 && z < 180) return -25 * SpeedIloraz;
  // A tilt of 40 degrees the other way reads as 320 and, with SpeedIloraz at 1, gives 50 where 40
  // gives -25.
  if (z > 180 && z < 330) return 50 * SpeedIloraz;
  return 0;
}

void UnFlipCar::FixedUpdate() {
  if (!Rig) return;
  const float m = Moment(Rig->transform().localEulerAngles().z);
  if (m != 0) Rig->AddTorque(m);
}
