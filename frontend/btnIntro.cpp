#include "frontend/btnIntro.h"

#include "director/IntMenager.h"
#include "platform/core/TypeRegistry.h"

REGISTER_COMPONENT(btnIntro);

void btnIntro::OnClick() {
  if (IntMenager::instance) IntMenager::instance->BtnIntro(&gameObject());
}
