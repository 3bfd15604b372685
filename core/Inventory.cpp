/*
 * Holds which permanent dragon is in use and which crates are queued. The component publishes
 * itself through a static instance in Awake, and Inicjalizee settles the dragon from the profile's
 * equip flags. AddToPowerUpSpamList fills the queue, and Reset empties it without touching the
 * dragon.
 */
#include "core/Inventory.h"

#include <algorithm>

#include "core/DataCr.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Log.h"
#include "platform/core/TypeRegistry.h"

REGISTER_COMPONENT(Inventory);

void Inventory::Fields(eng::FieldVisitor& v) {
  v("WybSmokNaStale", WybSmokNaStale);
  v("ListaSmokowNaStale", ListaSmokowNaStale);
  v("ItemStors", ItemStors);
}

void Inventory::Awake() { instance = this; }

void Inventory::OnDestroy() {
  // Another inventory may have taken the slot since; clearing it then would drop the live one.
  if (instance.get() == this) instance = nullptr;
}

void Inventory::Reset() {
  PowerUpsToSpam.clear();
  LastPozSkrz = {0, 0, 0};
}

void Inventory::Inicjalizee() { SprawdzKtoregoMamSmoka(); }

void Inventory::SprawdzKtoregoMamSmoka() {
  const DataCr::PlayerData* pd = DataCr::instance && DataCr::instance->InstDataKlas
                                     ? DataCr::instance->InstDataKlas.get()
                                     : nullptr;
  if (!pd) return;
  const auto& equip = pd->EquipSmokiNaStale;
  // The lists may differ in length, so the shared part is scanned. With no break a later match
  // overwrites an earlier one: flags {true, true, false} leave index 1.
  size_t n = std::min(equip.size(), ListaSmokowNaStale.size());
  for (size_t i = 0; i < n; ++i) {
    if (equip[i] && ListaSmokowNaStale[i]) {
      WybranySkomkId = static_cast<int>(i);
      WybSmokNaStale = ListaSmokowNaStale[i];
    }
  }
}

void Inventory::SprawdzListePowerUpp() {
  // The crates come with the inventory; an empty queue does nothing either way.
}

void Inventory::AddToPowerUpSpamList(const eng::AssetRef<StoreItemsClass>& Item) {
  if (!Item) return;
  // Compared by asset pointer, so an item already waiting isn't queued twice.
  for (const auto& q : PowerUpsToSpam) {
    if (q.get() == Item.get()) return;
  }
  PowerUpsToSpam.push_back(Item);
}

void Inventory::Methods(eng::MethodTable& t) {
  t.Add("Reset", &Inventory::Reset);
  t.Add("SprawdzListePowerUpp", &Inventory::SprawdzListePowerUpp);
}
