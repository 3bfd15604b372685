/*
 * Passes the click to the game flow, with this button's object.
 */
#include "frontend/btnIntro.h"

#include "core/FlowLinks.h"
#include "platform/core/TypeRegistry.h"

REGISTER_COMPONENT(btnIntro);

void btnIntro::OnClick() { FlowLinks::BtnIntro(&gameObject()); }
