/*
 * Leaves the resuming to the game flow; no state is kept here.
 */
#include "frontend/btnPauzaOff.h"

#include "core/FlowLinks.h"
#include "platform/core/TypeRegistry.h"

REGISTER_COMPONENT(btnPauzaOff);

void btnPauzaOff::OnClick() { FlowLinks::Btn_PauzaOff(); }
