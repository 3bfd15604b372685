#include "frontend/btnPauzaOff.h"

#include "director/IntMenager.h"
#include "platform/core/TypeRegistry.h"

REGISTER_COMPONENT(btnPauzaOff);

void btnPauzaOff::OnClick() {
  if (IntMenager::instance) IntMenager::instance->Btn_PauzaOff();
}
