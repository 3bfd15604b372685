#include "player/CheckCoin.h"

#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/Physics2D.h"

REGISTER_COMPONENT(CheckCoin);

void CheckCoin::Fields(eng::FieldVisitor& v) {
  v("Coins", Coins);
  v("Maska", Maska);
}

void CheckCoin::OnEnable() { Sprawdz(); }

// Only a buried coin is switched off: a coin of a set that is switched off counts as
// taken, so a coin hidden and shown again would count once too often.
void CheckCoin::Sprawdz() {
  for (auto& c : Coins) {
    if (!c) continue;
    eng::Vec3 p = c->position();
    const bool zakopana =
        eng::Physics2D::OverlapCircleNonAlloc({p.x, p.y}, kPromien, Kol, Maska) > 0;
    c->gameObject().SetActive(!zakopana);
  }
}
