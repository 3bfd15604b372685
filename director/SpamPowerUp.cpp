/*
 * Lists the point with RunLinks while it is enabled and takes it off again when it is disabled.
 */
#include "director/SpamPowerUp.h"

#include "core/RunLinks.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/TypeRegistry.h"

REGISTER_COMPONENT(SpamPowerUp);

void SpamPowerUp::Fields(eng::FieldVisitor& v) { v("Hiden", Hiden); }

void SpamPowerUp::OnEnable() {
  trans = &transform();
  RunLinks::DodajPowerUp(*this);
}

void SpamPowerUp::OnDisable() { RunLinks::UsunPowerUp(*this); }
