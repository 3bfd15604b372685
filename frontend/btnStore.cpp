/*
 * Gives the game flow the click and the object it came from.
 */
#include "frontend/btnStore.h"

#include "core/FlowLinks.h"
#include "platform/core/TypeRegistry.h"

REGISTER_COMPONENT(btnStore);

void btnStore::OnClick() { FlowLinks::BtnStore(&gameObject()); }
