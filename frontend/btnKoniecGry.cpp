#include "frontend/btnKoniecGry.h"

#include "core/FlowLinks.h"
#include "director/Master.h"
#include "platform/core/TypeRegistry.h"

REGISTER_COMPONENT(btnKoniecGry);

void btnKoniecGry::OnClick() {
  FlowLinks::Btn_PauzaOff();
  if (Master* m = Master::instance) {
    m->WyjscieWymuszone = true;
    m->WyjscieZGry();
  }
  FlowLinks::ZamknijOkno();
}
