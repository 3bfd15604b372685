#include "frontend/btnStore.h"

#include "director/IntMenager.h"
#include "platform/core/TypeRegistry.h"

REGISTER_COMPONENT(btnStore);

void btnStore::OnClick() {
  if (IntMenager::instance) IntMenager::instance->BtnStore(&gameObject());
}
