/*
 * Takes its grandparent as parent in Awake; without a parent nothing changes.
 */
#include "world/OdParentuj.h"

#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"

REGISTER_COMPONENT(OdParentuj);

void OdParentuj::Awake() {
  if (eng::Transform* p = transform().parent()) transform().SetParent(p->parent(), true);
}
