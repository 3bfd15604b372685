#include "player/CoinAnim.h"

#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeRegistry.h"

REGISTER_COMPONENT(CoinAnim);

void CoinAnim::Fields(eng::FieldVisitor& v) {
  v("EndPoz", EndPoz);
  v("trans", trans);
  v("Rodzaj", Rodzaj);
}

void CoinAnim::Awake() {
  if (!trans) trans = &transform();
}

void CoinAnim::OnEnable() {}
