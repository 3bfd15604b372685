/*
 * Copies the target's world position and rotation onto itself in FixedUpdate; with no target it is
 * left alone.
 */
#include "world/NasladujRuchy.h"

#include "platform/core/FieldVisitor.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"

REGISTER_COMPONENT(NasladujRuchy);

void NasladujRuchy::Fields(eng::FieldVisitor& v) { v("target", target); }

void NasladujRuchy::FixedUpdate() {
  if (target) transform().SetPositionAndRotation(target->position(), target->rotation());
}
