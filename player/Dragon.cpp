#include "player/Dragon.h"

#include "platform/core/TypeRegistry.h"

REGISTER_COMPONENT(Dragon);

void Dragon::Awake() { instance = this; }

void Dragon::OnDestroy() {
  if (instance.get() == this) instance = nullptr;
}
