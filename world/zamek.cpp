#include "world/zamek.h"

#include "platform/core/FieldVisitor.h"
#include "platform/core/TypeRegistry.h"

REGISTER_COMPONENT(zamek);

void zamek::Fields(eng::FieldVisitor& v) { v("Koliderrr", Koliderrr); }

void zamek::Awake() { instance = this; }

void zamek::OnDestroy() {
  if (instance.get() == this) instance = nullptr;
}
