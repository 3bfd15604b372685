/*
 * Only opens the question window; nothing is erased by this click.
 */
#include "frontend/btnResetAsk.h"

#include "core/FlowLinks.h"
#include "platform/core/TypeRegistry.h"

REGISTER_COMPONENT(btnResetAsk);

void btnResetAsk::OnClick() { FlowLinks::OtworzOkno("Menu/WinResetData"); }
