/*
 * Takes a despawned cart off the shared list first, so the zombie check that follows no longer
 * finds it there.
 */
#include "opponents/Wozek.h"

#include "core/LevelLinks.h"
#include "opponents/OddajDoPuli.h"
#include "platform/core/TypeRegistry.h"

REGISTER_COMPONENT(Wozek);

void Wozek::OnDespawned() {
  LevelLinks::ListaTrans* zombi = LevelLinks::ZombiWGrzee();
  if (!zombi) return;
  OddajDoPuli::UsunZListy(*zombi, transform());
  LevelLinks::SprCzySpamZomiee();
}
