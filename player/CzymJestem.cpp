/*
 * Copies name and pickup sound from the linked item on waking.
 */
#include "player/CzymJestem.h"

#include "platform/core/FieldVisitor.h"
#include "platform/core/TypeRegistry.h"

REGISTER_COMPONENT(CzymJestem);

void CzymJestem::Fields(eng::FieldVisitor& v) {
  v("Item", Item);
  v("Name", Name);
  v("DzwiekZebrania", DzwiekZebrania);
}

void CzymJestem::Awake() { OdItemu(); }

// With no item, the values set in the fields stay.
void CzymJestem::OdItemu() {
  if (!Item) return;
  Name = Item->NazwaPomocDlaM;
  DzwiekZebrania = Item->DzwiekZebrania;
}
