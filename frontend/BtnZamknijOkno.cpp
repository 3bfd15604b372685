/*
 * Passes the click to FlowLinks; the button itself holds no window.
 */
#include "frontend/BtnZamknijOkno.h"

#include "core/FlowLinks.h"
#include "platform/core/TypeRegistry.h"

REGISTER_COMPONENT(BtnZamknijOkno);

void BtnZamknijOkno::OnClick() { FlowLinks::ZamknijOkno(); }
