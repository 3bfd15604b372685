#pragma once
// What the player brings into a run: the chosen permanent dragon, the single-use
// revive, the schedule of power-up crates for the upgradable items the player owns,
// and the gun the rider fires with its magazine and reserve, shown in the in-game
// ammunition panel. It also owns the labels of the coin total and the level reached.
#include <string>
#include <vector>

#include "core/StoreItemsClass.h"
#include "core/WeaponClass.h"
#include "platform/core/Assets.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/MethodTable.h"
#include "platform/core/Object.h"
#include "platform/core/Sequence.h"
#include "platform/input/Listeners.h"

namespace eng {
class GameObject;
class Transform;
class UILabel;
class UISprite;
}  // namespace eng
class SpamPowerUp;

class Inventory : public eng::Component {
 public:
  // The weapon-changed notification: true while a gun is in use, false when none is left.
  using ZmianaBroni = eng::Listeners<bool>;

  int TotalCoinT = 0;
  eng::Ref<eng::UILabel> TotalCoinLabel;
  int LewelZdobytyT = 0;
  eng::Ref<eng::UILabel> LebelLewelZdobyty;
  inline static ZmianaBroni JestZmiana;
  inline static eng::Ref<Inventory> instance;
  // Index of the chosen permanent dragon in ListaSmokowNaStale and in the profile's
  // per-dragon lists.
  int WybranySkomkId = 0;
  eng::AssetRef<StoreItemsClass> WybSmokNaStale{"Data/Items/Dragon0"};
  // The permanent dragons in store order.
  std::vector<eng::AssetRef<StoreItemsClass>> ListaSmokowNaStale{
      eng::AssetRef<StoreItemsClass>("Data/Items/Dragon0"),
      eng::AssetRef<StoreItemsClass>("Data/Items/Dragon1"),
      eng::AssetRef<StoreItemsClass>("Data/Items/Dragon2")};
  eng::AssetRef<WeaponClass> WybranaBron;  // the gun in use; empty when there is none
  std::vector<eng::Ref<eng::GameObject>> GunsUI;
  std::vector<eng::Ref<eng::UISprite>> AmmoUI;  // the magazine slots, left to right
  eng::Ref<eng::UILabel> LabelIloscAmmo;
  eng::Color AmmoJest{1, 0.85f, 0.2f, 1};
  eng::Color AmmoNieMA{0.3f, 0.3f, 0.3f, 1};
  eng::Ref<eng::Transform> UIinGameRight;
  std::vector<int> KeyForMachine;
  eng::TemplateRef SkrzyniaRig{"PickUp/SkrzynkaRig"};  // the crate outside world 2
  std::vector<eng::AssetRef<StoreItemsClass>> ItemStors;
  std::vector<eng::AssetRef<StoreItemsClass>> PowerUpsToSpam;  // the crate queue
  std::vector<eng::Ref<SpamPowerUp>> SpameryPowerUps;          // crate points in the world
  std::vector<int> myArray;  // the last random order of the crate items
  eng::Vec3 LastPozSkrz;

  static constexpr const char* kSkrzyniaKosmos = "PickUp/SkrzynkaRigSpace";

  int TotalCoin() const { return TotalCoinT; }
  // Also the profile's balance (saved with the next save) and the results' coin icon.
  void SetTotalCoin(int v);
  int LewelZdobyty() const { return LewelZdobytyT; }
  void SetLewelZdobyty(int v);

  // Empties the crate queue; the next crate may stand anywhere.
  void Reset();
  // The run's inventory: medal, chosen dragon, crate schedules, the held revive, and
  // every owned gun filled up from its level's tables.
  void Inicjalizee();
  // The highest equipped dragon the store lists wins; none keeps the earlier choice.
  void SprawdzKtoregoMamSmoka();
  void SprawdzamJakiePoweupy();
  void CoKupione();
  void NapelnijBronie();
  eng::Sequence SpamerPowerUpow(eng::AssetRef<StoreItemsClass> Item);
  // The crate spawner, called every 3 s by the run hub.
  void SprawdzListePowerUpp();
  void AddToPowerUpSpamList(const eng::AssetRef<StoreItemsClass>& Item);

  // The gun.
  void LadujMagazunek();
  void ZmienBron();
  void Strzelam();
  void SetupWybranaBron();
  void BrakBroni();

  void Fields(eng::FieldVisitor& v) override;
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  static void Methods(eng::MethodTable& t);

 private:
  void Powiadom();
  int wyborBroni_ = 0;  // ZmienBron calls under way; the listeners hear once, at the end
};
