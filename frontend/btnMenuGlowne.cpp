/*
 * Hands the click and the button's own object to the game flow.
 */
#include "frontend/btnMenuGlowne.h"

#include "core/FlowLinks.h"
#include "platform/core/TypeRegistry.h"

REGISTER_COMPONENT(btnMenuGlowne);

void btnMenuGlowne::OnClick() { FlowLinks::BtnMenyGlowne(&gameObject()); }
