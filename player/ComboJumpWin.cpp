#include "player/ComboJumpWin.h"

#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeRegistry.h"

REGISTER_COMPONENT(ComboJumpWin);

void ComboJumpWin::Fields(eng::FieldVisitor& v) { v("PartEfekt", PartEfekt); }

void ComboJumpWin::Methods(eng::MethodTable& t) {
  t.Add("Wlacz", &ComboJumpWin::Wlacz);
  t.Add("Nabijanie", &ComboJumpWin::Nabijanie);
}

void ComboJumpWin::Wlacz() {
  Wlaczone = true;
  gameObject().SetActive(true);
}

void ComboJumpWin::Nabijanie() { ++Nabite; }
