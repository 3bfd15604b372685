/*
 * Sends the click on to the game flow with the button's object.
 */
#include "frontend/btnPlay.h"

#include "core/FlowLinks.h"
#include "platform/core/TypeRegistry.h"

REGISTER_COMPONENT(btnPlay);

void btnPlay::OnClick() { FlowLinks::BtnPlayGame(&gameObject()); }
