/*
 * Sets both camera values again in every LateUpdate, so changes made to them earlier in the frame
 * do not last.
 */
#include "world/KamFix.h"

#include "platform/core/FieldVisitor.h"
#include "platform/core/TypeRegistry.h"
#include "platform/render/Camera.h"

REGISTER_COMPONENT(KamFix);

void KamFix::Fields(eng::FieldVisitor& v) { v("Kam", Kam); }

void KamFix::LateUpdate() {
  if (!Kam) return;
  Kam->clearFlags = eng::CameraClearFlags::DepthOnly;
  Kam->depth = -5;
}
