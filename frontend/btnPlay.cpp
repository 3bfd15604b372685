#include "frontend/btnPlay.h"

#include "director/IntMenager.h"
#include "platform/core/TypeRegistry.h"

REGISTER_COMPONENT(btnPlay);

void btnPlay::OnClick() {
  if (IntMenager::instance) IntMenager::instance->BtnPlayGame(&gameObject());
}
