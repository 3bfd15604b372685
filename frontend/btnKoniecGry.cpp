#include "frontend/btnKoniecGry.h"

#include "director/IntMenager.h"
#include "director/Master.h"
#include "platform/core/TypeRegistry.h"

REGISTER_COMPONENT(btnKoniecGry);

void btnKoniecGry::OnClick() {
  IntMenager* flow = IntMenager::instance;
  if (flow) flow->Btn_PauzaOff();
  if (Master* m = Master::instance) {
    m->WyjscieWymuszone = true;
    m->WyjscieZGry();
  }
  if (flow) flow->ZamknijOkno();
}
