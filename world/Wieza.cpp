#include "world/Wieza.h"

#include "platform/core/FieldVisitor.h"
#include "platform/core/TypeRegistry.h"

REGISTER_COMPONENT(Wieza);

void Wieza::Fields(eng::FieldVisitor& v) {
  v("Zarowka", Zarowka);
  v("Dziura", Dziura);
  v("Ksiezniczka", Ksiezniczka);
}
