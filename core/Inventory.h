#pragma once
// What the player brings into a run: the chosen permanent dragon, the power-up crate
// queue and the gun in use, with the coin and level labels.
//
// For now only what the run hub reads and calls: the chosen dragon (picked at the run
// start from the profile's equip flags), the crate queue with its reset, and the crate
// spawner entry, which does nothing yet. The crate schedules, the guns and the labels
// come with the inventory.
#include <vector>

#include "core/StoreItemsClass.h"
#include "platform/core/Assets.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/MethodTable.h"
#include "platform/core/Object.h"

class Inventory : public eng::Component {
 public:
  inline static eng::Ref<Inventory> instance;

  int TotalCoinT = 0;
  int LewelZdobytyT = 0;
  // Index of the chosen permanent dragon in ListaSmokowNaStale and in the profile's
  // per-dragon lists.
  int WybranySkomkId = 0;
  eng::AssetRef<StoreItemsClass> WybSmokNaStale{"Data/Items/Dragon0"};
  // The permanent dragons in store order.
  std::vector<eng::AssetRef<StoreItemsClass>> ListaSmokowNaStale{
      eng::AssetRef<StoreItemsClass>("Data/Items/Dragon0"),
      eng::AssetRef<StoreItemsClass>("Data/Items/Dragon1"),
      eng::AssetRef<StoreItemsClass>("Data/Items/Dragon2")};
  std::vector<eng::AssetRef<StoreItemsClass>> ItemStors;
  std::vector<eng::AssetRef<StoreItemsClass>> PowerUpsToSpam;  // the crate queue
  eng::Vec3 LastPozSkrz;

  // Empties the crate queue; the next crate may stand anywhere.
  void Reset();
  // The run's inventory; for now the chosen dragon only.
  void Inicjalizee();
  // The highest equipped dragon the store lists wins; none keeps the earlier choice.
  void SprawdzKtoregoMamSmoka();
  // The crate spawner, called every 3 s by the run hub.
  void SprawdzListePowerUpp();
  void AddToPowerUpSpamList(const eng::AssetRef<StoreItemsClass>& Item);

  void Fields(eng::FieldVisitor& v) override;
  void Awake() override;
  void OnDestroy() override;
  static void Methods(eng::MethodTable& t);
};
