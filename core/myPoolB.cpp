/*
 * Empties the template map at each enable and publishes itself as the instance.
 */
#include "core/myPoolB.h"

#include "platform/core/TypeRegistry.h"

REGISTER_COMPONENT(myPoolB);

void myPoolB::OnEnable() {
  ListaPrefabow.clear();
  instance = this;
}

void myPoolB::OnDestroy() {
  if (instance.get() == this) instance = nullptr;
}
