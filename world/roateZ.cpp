/*
 * Multiplies a small z turn onto the local rotation each frame; at the default speed of 10 a full
 * turn takes 36 seconds.
 */
#include "world/roateZ.h"

#include "platform/core/FieldVisitor.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"

REGISTER_COMPONENT(roateZ);

void roateZ::Fields(eng::FieldVisitor& v) { v("speed", speed); }

void roateZ::Update() {
  transform().SetLocalRotation(transform().localRotation() *
                               eng::Quat::AngleAxis(speed * eng::Time::deltaTime(), {0, 0, 1}));
}
