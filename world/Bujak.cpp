/*
 * Keeps a target angle and a current one: the ObracajE sequence flips the target between the two
 * ends, while Update eases the current angle after it and writes it to the transform.
 */
#include "world/Bujak.h"

#include <limits>

#include "platform/core/FieldVisitor.h"
#include "platform/core/Math.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"

REGISTER_COMPONENT(Bujak);

void Bujak::Fields(eng::FieldVisitor& v) {
  v("trans", trans);
  v("StartAngle", StartAngle);
  v("MaxAngle", MaxAngle);
  v("MinAngle", MinAngle);
  v("Angle", Angle);
  v("speed", speed);
  v("smoth", smoth);
  v("Vel", Vel);
}

void Bujak::OnEnable() {
  trans = &transform();
  // A random start keeps signs enabled together from swinging in step.
  StartAngle = smoth = eng::Random::Range(MinAngle, MaxAngle);
  Angle = MaxAngle;
  StartSequence(ObracajE());
}

eng::Sequence Bujak::ObracajE() {
  for (;;) {
    co_await eng::WaitForSeconds(speed);
    // The exact compare works because Angle is only ever copied from one of the ends.
    Angle = Angle == MaxAngle ? MinAngle : MaxAngle;
  }
}

void Bujak::Update() {
  // speed is also the smoothing time, so a larger value both spaces out the turns and slows the
  // easing.
  smoth = eng::mathf::SmoothDampAngle(smoth, Angle, Vel, speed, eng::Time::deltaTime(),
                                      std::numeric_limits<float>::infinity());
  if (eng::Transform* t = trans.get()) {
    eng::Vec3 e = t->localEulerAngles();
    e.z = smoth;
    t->SetLocalEulerAngles(e);
  }
}
