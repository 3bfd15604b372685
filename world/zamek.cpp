#include "world/zamek.h"

#include "world/Wieza.h"

#include "platform/core/FieldVisitor.h"
#include "platform/core/TypeRegistry.h"

REGISTER_COMPONENT(zamek);

void zamek::Fields(eng::FieldVisitor& v) {
  v("Koliderrr", Koliderrr);
  v("WiezaSkr", WiezaSkr);
}

void zamek::SprawdzajPozycjeSmokaFF() { sledzSmoka = true; }

void zamek::Awake() { instance = this; }

void zamek::OnDestroy() {
  if (instance.get() == this) instance = nullptr;
}
