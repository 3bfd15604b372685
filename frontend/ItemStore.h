#pragma once
// One offer of the store: a dragon, an upgrade item, a single-use item or a world. The
// tile works out from the profile what the item costs, whether it is owned, affordable
// or still locked, shows that on its view, and sells it for coins.
//
// Prices are worked out whether or not the tile was ever shown, so that the category
// badges count the tiles of pages nobody has opened yet.
#include <string>

#include "platform/core/Assets.h"
#include "platform/core/Component.h"
#include "platform/core/MethodTable.h"
#include "platform/core/Object.h"
#include "platform/core/Sequence.h"
#include "platform/tween/TweenHandle.h"

namespace eng {
class GameObject;
}  // namespace eng
class Item_pref;
class StoreItemsClass;
class strona;

class ItemStore : public eng::Component {
 public:
  // The price an owned or finished item reads.
  static constexpr int kNieDoKupienia = 99999999;
  // The highest level of an upgrade item and of a dragon's upgrade.
  static constexpr int kMaxUpgrade = 6;
  static constexpr int kMaxDragonUpgrade = 9;

  eng::AssetRef<StoreItemsClass> StoreItemsC;
  std::string SciekaDoPref = "Interface/ITEM_PREF";
  eng::Ref<eng::GameObject> Image;
  eng::Ref<Item_pref> ItemPrefSkr;
  eng::Ref<strona> MojaStrona;
  int RzeczyNaKtoreCieStac = 0;
  bool Zablokowany = false;
  eng::TweenHandle TwenSkala, TwenSkala2, TwenSkala3;
  // The equipped dragon's three upgrade prices as the set-up worked them out: the
  // upgrade buttons buy with these, never with what a label happens to read.
  int CenaArmor = kNieDoKupienia;
  int CenaGround = kNieDoKupienia;
  int CenaNitro = kNieDoKupienia;

  // Why an item cannot be sold, or empty when it can.
  static std::string Niepoprawny(const StoreItemsClass& item);

  void StartSetupF();
  void Buy();
  void BuyArmor() { KupUlepszenie(0); }
  void BuyUnderGround() { KupUlepszenie(1); }
  void BuyNitro() { KupUlepszenie(2); }
  void Equip();
  void OpisBtn();
  void KupionySingleUse() { EfektWybrania(); }

  void Fields(eng::FieldVisitor& v) override;
  static void Methods(eng::MethodTable& t);
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

 private:
  const StoreItemsClass* Item() const;
  void UstawSingleUse();
  void UstawUpgrade();
  void UstawSmoka();
  void UstawSwiat();
  void PokazCene(int cena);
  void PokazZdjecieZablokowane(bool zablokowane);
  void PodswietlWl();
  void PodswietlWyl();
  void EfektWybrania();
  bool Zaplac(int cena);
  void KupUlepszenie(int ktore);
  void KupionySwiat(int Ktory);
  void ZaMaloKasy();
  void SprAchiv();
  eng::Sequence EfektUpgradDragon(int Ktory);
  eng::Sequence EfektUpgrade(int IdUpgrade);
  eng::Sequence BlyskKafelka(float pitch);
  eng::Sequence WypelnijOpis();
  eng::Sequence WypelnijPytanie();
};
