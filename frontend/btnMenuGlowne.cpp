#include "frontend/btnMenuGlowne.h"

#include "director/IntMenager.h"
#include "platform/core/TypeRegistry.h"

REGISTER_COMPONENT(btnMenuGlowne);

void btnMenuGlowne::OnClick() {
  if (IntMenager::instance) IntMenager::instance->BtnMenyGlowne(&gameObject());
}
