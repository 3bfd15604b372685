#include "opponents/Wozek.h"

#include "director/LewelMenager.h"
#include "opponents/OddajDoPuli.h"
#include "platform/core/TypeRegistry.h"

REGISTER_COMPONENT(Wozek);

void Wozek::OnDespawned() {
  LewelMenager* lm = LewelMenager::instance;
  if (!lm) return;
  OddajDoPuli::UsunZListy(lm->ZombiWGrzee, transform());
  lm->SprCzySpamZomiee();
}
