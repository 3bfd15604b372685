/*
 * Ends the run from the pause window: the pause is lifted and the forced exit is set before the
 * exit itself.
 */
#include "frontend/btnKoniecGry.h"

#include "core/FlowLinks.h"
#include "core/HubLinks.h"
#include "platform/core/TypeRegistry.h"

REGISTER_COMPONENT(btnKoniecGry);

void btnKoniecGry::OnClick() {
  FlowLinks::Btn_PauzaOff();
  HubLinks::UstawWyjscieWymuszone();
  HubLinks::WyjscieZGry();
  FlowLinks::ZamknijOkno();
}
