/*
 * Registers the component and gives its click an empty body.
 */
#include "frontend/BtnExitHome.h"

#include "platform/core/TypeRegistry.h"

REGISTER_COMPONENT(BtnExitHome);

void BtnExitHome::OnClick() {}
