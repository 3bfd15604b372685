/*
 * Holds two numbers and hands them to the field visitor.
 */
#include "world/Wielkosc.h"

#include "platform/core/FieldVisitor.h"
#include "platform/core/TypeRegistry.h"

REGISTER_COMPONENT(Wielkosc);

void Wielkosc::Fields(eng::FieldVisitor& v) {
  v("Szerokosc", Szerokosc);
  v("Wysokosc", Wysokosc);
}
