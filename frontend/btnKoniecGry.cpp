#include "frontend/btnKoniecGry.h"

#include "core/HubLinks.h"
#include "director/IntMenager.h"
#include "platform/core/TypeRegistry.h"

REGISTER_COMPONENT(btnKoniecGry);

void btnKoniecGry::OnClick() {
  IntMenager* flow = IntMenager::instance;
  if (flow) flow->Btn_PauzaOff();
  HubLinks::UstawWyjscieWymuszone();
  HubLinks::WyjscieZGry();
  if (flow) flow->ZamknijOkno();
}
