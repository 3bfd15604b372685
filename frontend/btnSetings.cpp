/*
 * Relays the click to the game flow, along with this button's object.
 */
#include "frontend/btnSetings.h"

#include "core/FlowLinks.h"
#include "platform/core/TypeRegistry.h"

REGISTER_COMPONENT(btnSetings);

void btnSetings::OnClick() { FlowLinks::BtnSetings(&gameObject()); }
