#include "world/KolBud.h"

#include "platform/core/TypeRegistry.h"
#include "world/BudynekDoRozw.h"

REGISTER_COMPONENT(KolBud);

// Also called when only a parent goes off (a hidden segment, a despawn): the building
// counts own flags, so that does not bring it down.
void KolBud::OnDisable() {
  if (BudSkr) BudSkr->SprawdzCzyWszysktie();
}
