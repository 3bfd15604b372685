#include "frontend/strona.h"

#include "platform/core/FieldVisitor.h"
#include "platform/core/TypeRegistry.h"

REGISTER_COMPONENT(strona);

void strona::Fields(eng::FieldVisitor& v) {
  v("BtnL", BtnL);
  v("BtnR", BtnR);
}
