/*
 * Copies only the marker's height to its own object; without a marker the object stays put.
 */
#include "world/Plan1_.h"

#include "platform/core/FieldVisitor.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"

REGISTER_COMPONENT(Plan1_);

void Plan1_::Fields(eng::FieldVisitor& v) { v("KamPoz", KamPoz); }

void Plan1_::FixedUpdate() {
  if (!KamPoz) return;
  transform().SetPosition({transform().position().x, KamPoz->position().y, 0});
}
