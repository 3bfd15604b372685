/*
 * Draws the speed once in Awake, replacing whatever it held, and scales it by frame time in
 * Update, so the spin does not depend on the frame rate.
 */
#include "world/ObracajLosowo.h"

#include "platform/core/FieldVisitor.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"

REGISTER_COMPONENT(ObracajLosowo);

void ObracajLosowo::Fields(eng::FieldVisitor& v) {
  v("MaxMocObrotu", MaxMocObrotu);
  v("speed", speed);
}

void ObracajLosowo::Awake() { speed = eng::Random::Range(-MaxMocObrotu, MaxMocObrotu); }

void ObracajLosowo::Update() {
  // At speed 90 a frame of 0.02 s adds 1.8 degrees.
  transform().SetLocalRotation(transform().localRotation() *
                               eng::Quat::AngleAxis(speed * eng::Time::deltaTime(), {0, 0, 1}));
}
