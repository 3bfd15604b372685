#include "frontend/btnSetings.h"

#include "director/IntMenager.h"
#include "platform/core/TypeRegistry.h"

REGISTER_COMPONENT(btnSetings);

void btnSetings::OnClick() {
  if (IntMenager::instance) IntMenager::instance->BtnSetings(&gameObject());
}
