/*
 * Turns the player's profile into a run's equipment, then keeps the crate queue and the rider's
 * ammunition going. Inicjalizee sets item and gun values from the owned levels and starts one
 * sequence per owned upgrade item. Those sequences put items into PowerUpsToSpam, and
 * SprawdzListePowerUpp takes them out at points beyond the right screen edge. Strzelam spends the
 * magazine, LadujMagazunek refills it from the reserve, and ZmienBron picks another gun when both
 * are empty. Levels, counts and ammunition are written through the asset references, so
 * Inicjalizee has to come before anything that reads them for the run.
 */
#include "director/Inventory.h"

#include <algorithm>

#include "core/ExtRandom.h"
#include "director/AudioManager.h"
#include "director/DataCr.h"
#include "director/IntMenager.h"
#include "director/Master.h"
#include "director/SpamPowerUp.h"
#include "director/SpamWorld.h"
#include "frontend/Wynik.h"
#include "frontend/WynikR.h"
#include "platform/core/Engine.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/PoolManager.h"
#include "platform/core/Resources.h"
#include "platform/core/SpawnPool.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/text/Localization.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"
#include "player/CzymJestem.h"

REGISTER_COMPONENT(Inventory);

namespace {

// The live profile, not a copy, so writes through it change the player's data. Null until the data
// object and its profile both exist; callers test for that.
DataCr::PlayerData* Profil() {
  return DataCr::instance && DataCr::instance->InstDataKlas ? DataCr::instance->InstDataKlas.get()
                                                            : nullptr;
}

// A level's entry of a per-level table: level 1 is the first; out of range is clamped.
int ZTabeli(const std::vector<int>& tabela, int poziom) {
  if (tabela.empty()) return 0;
  // With {6, 9, 12}, level 2 gives 9, level 5 gives 12 and level 0 gives 6.
  int i = std::clamp(poziom - 1, 0, static_cast<int>(tabela.size()) - 1);
  return tabela[static_cast<size_t>(i)];
}

// The owned level of an upgrade or gun. An id outside the profile's list reads as 0, which the
// callers treat as not owned.
int Poziom(const DataCr::PlayerData& pd, int id) {
  if (id < 0 || id >= static_cast<int>(pd.UpgradeItems.size())) return 0;
  return pd.UpgradeItems[static_cast<size_t>(id)];
}

}  // namespace

// The chosen gun, the crate queue and the last crate position are not visited, since they are
// worked out during play.
void Inventory::Fields(eng::FieldVisitor& v) {
  v("TotalCoinLabel", TotalCoinLabel);
  v("LebelLewelZdobyty", LebelLewelZdobyty);
  v("WybSmokNaStale", WybSmokNaStale);
  v("ListaSmokowNaStale", ListaSmokowNaStale);
  v("GunsUI", GunsUI);
  v("AmmoUI", AmmoUI);
  v("LabelIloscAmmo", LabelIloscAmmo);
  v("AmmoJest", AmmoJest);
  v("AmmoNieMA", AmmoNieMA);
  v("UIinGameRight", UIinGameRight);
  v("KeyForMachine", KeyForMachine);
  v("SkrzyniaRig", SkrzyniaRig);
  v("ItemStors", ItemStors);
}

void Inventory::Methods(eng::MethodTable& t) {
  t.Add("Reset", &Inventory::Reset);
  t.Add("Inicjalizee", &Inventory::Inicjalizee);
  t.Add("SprawdzListePowerUpp", &Inventory::SprawdzListePowerUpp);
  t.Add("LadujMagazunek", &Inventory::LadujMagazunek);
  t.Add("ZmienBron", &Inventory::ZmienBron);
  t.Add("Strzelam", &Inventory::Strzelam);
}

void Inventory::Awake() { instance = this; }

void Inventory::Start() {
  if (const DataCr::PlayerData* pd = Profil()) {
    SetTotalCoin(pd->TotalCoin);
    SetLewelZdobyty(pd->LevelZdobyty);
  }
}

void Inventory::OnDestroy() {
  // Clears the pointer only if it is still this object, so a newer Inventory that has already
  // registered itself stays reachable.
  if (instance.get() == this) instance = nullptr;
}

// ---- labels ----

void Inventory::SetTotalCoin(int v) {
  TotalCoinT = v;
  if (DataCr::PlayerData* pd = Profil()) pd->TotalCoin = v;
  if (TotalCoinLabel) TotalCoinLabel->SetText(std::to_string(v));
  IntMenager* im = IntMenager::instance;
  // The rest only moves the coin icon on the results panel; the total, profile and label are
  // already set, so leaving early loses nothing.
  if (!Wynik::instance || !im || !im->WynikRSkr) return;
  WynikR* r = im->WynikRSkr->GetComponent<WynikR>();
  if (!r || !r->SpriteTotalCoins || !r->TotalCoinsIle) return;
  eng::Vec3 p = r->SpriteTotalCoins->localPosition();
  const float n = static_cast<float>(r->TotalCoinsIle->text().size());
  // The icon shifts 21 units left per character so that it clears the number: "1250" puts it at x
  // = -84.
  r->SpriteTotalCoins->SetLocalPosition({-21 * n, p.y, p.z});
}

void Inventory::SetLewelZdobyty(int v) {
  LewelZdobytyT = v;
  if (LebelLewelZdobyty) {
    LebelLewelZdobyty->SetText(eng::Localization::Get("Level") + " " + std::to_string(v));
  }
}

// ---- the run ----

void Inventory::Reset() {
  PowerUpsToSpam.clear();
  LastPozSkrz = {0, 0, 0};
}

void Inventory::Inicjalizee() {
  DataCr::PlayerData* pd = Profil();
  // Must come before SprawdzamJakiePoweupy, which reads the levels: a held medal makes upgrade id
  // 18 count as owned at level 1.
  if (pd && pd->MamMedal && pd->UpgradeItems.size() > 18) pd->UpgradeItems[18] = 1;
  SprawdzKtoregoMamSmoka();
  SprawdzamJakiePoweupy();
  CoKupione();
  NapelnijBronie();
}

void Inventory::SprawdzKtoregoMamSmoka() {
  const DataCr::PlayerData* pd = Profil();
  if (!pd) return;
  const auto& equip = pd->EquipSmokiNaStale;
  // The two lists may differ in length; only indexes present in both are looked at. There is no
  // break, so a later equipped dragon overrides an earlier one.
  size_t n = std::min(equip.size(), ListaSmokowNaStale.size());
  for (size_t i = 0; i < n; ++i) {
    if (equip[i] && ListaSmokowNaStale[i]) {
      WybranySkomkId = static_cast<int>(i);
      WybSmokNaStale = ListaSmokowNaStale[i];
    }
  }
}

void Inventory::SprawdzamJakiePoweupy() {
  const DataCr::PlayerData* pd = Profil();
  if (!pd) return;
  std::vector<eng::AssetRef<StoreItemsClass>> posiadane;
  for (const auto& item : ItemStors) {
    if (!item || item->JakiRdzaj != StoreItemsClass::Rodzaj::UpgradeItems) continue;
    int poziom = Poziom(*pd, item->id);
    if (poziom <= 0) continue;
    // SpamerPowerUpow reads this level later to look up how many times the item may appear, so it
    // is set before the sequence starts.
    item->PoziomUpgrade = poziom;
    posiadane.push_back(item);
  }
  std::vector<int> kolejnosc;
  for (size_t i = 0; i < posiadane.size(); ++i) kolejnosc.push_back(static_cast<int>(i));
  // The shuffle works on indexes into posiadane and decides which item gets the earliest distance.
  // Three items other than the medal start at 10, 310 and 610, in a different order each run.
  myArray = ExtRandom<int>::Shuffle(kolejnosc);
  int m = 10;
  for (int i : myArray) {
    const auto& item = posiadane[static_cast<size_t>(i)];
    // The medal keeps its own distance; the others are spread 300 apart.
    if (item->NazwaPomocDlaM != "Medal") {
      item->PoiluMetrach = m;
      m += 300;
    }
    StartSequence(SpamerPowerUpow(item));
  }
}

// A revive bought with coins is used up by this run. It adds to one held over from an
// earlier run rather than replacing it, or the one paid for would be lost.
void Inventory::CoKupione() {
  DataCr::PlayerData* pd = Profil();
  if (!pd || pd->SingleUseItems.size() <= 1 || !pd->SingleUseItems[1]) return;
  // Cleared before the save below, so that the saved profile already shows the revive as spent.
  pd->SingleUseItems[1] = false;
  if (Master::instance) Master::instance->ReviveLiczba += 1;
  if (DataCr::instance) DataCr::instance->SaveZmienne();
}

// A bought gun would stay empty once it had fired its reserve, and its upgrades would
// never count: each run starts every owned gun from its level's tables.
void Inventory::NapelnijBronie() {
  const DataCr::PlayerData* pd = Profil();
  if (!pd || !Master::instance) return;
  for (const auto& w : Master::instance->Weapons) {
    if (!w) continue;
    int poziom = Poziom(*pd, w->IdGun);
    if (poziom <= 0) continue;
    // An empty table leaves the gun's current value alone; ZTabeli would otherwise return 0 and
    // leave the gun without ammunition or magazine size.
    if (!w->Ammo.empty()) w->AmmoTemp = ZTabeli(w->Ammo, poziom);
    if (!w->FireRate.empty()) w->FireRateTemp = ZTabeli(w->FireRate, poziom);
  }
}

eng::Sequence Inventory::SpamerPowerUpow(eng::AssetRef<StoreItemsClass> Item) {
  co_await eng::NextFrame();
  if (!Item) co_return;
  Item->IleRazy = ZTabeli(Item->IleRazyWystapi, Item->PoziomUpgrade);
  // A local copy of the next distance, so the item's own starting distance is not changed as the
  // schedule advances.
  int d = Item->PoiluMetrach;
  while (Item->IleRazy > 0) {
    co_await eng::WaitForSeconds(5);
    float dystans = SpamWorld::instance ? SpamWorld::instance->Dystans : 0;
    // At most one request per check, every 5 seconds. With d = 310, a step of 500 and 400
    // travelled, the item is queued and d becomes 810. IleRazy is tested again because it may have
    // dropped to zero during the wait.
    if (static_cast<float>(d) < dystans && Item->IleRazy > 0) {
      d += Item->CoIleMetrow;
      AddToPowerUpSpamList(Item);
    }
  }
}

void Inventory::SprawdzListePowerUpp() {
  std::erase_if(PowerUpsToSpam, [](const auto& i) { return !i; });
  if (PowerUpsToSpam.empty()) return;
  SpamWorld* sw = SpamWorld::instance;
  if (!sw || !sw->KrawedzObrazuR) return;
  const float krawedz = sw->KrawedzObrazuR->position().x;
  // Destroyed points are removed first, because the loop below dereferences each entry without a
  // test.
  std::erase_if(SpameryPowerUps, [](const eng::Ref<SpamPowerUp>& p) { return !p; });
  for (auto it = SpameryPowerUps.begin(); it != SpameryPowerUps.end(); ++it) {
    eng::Transform& punkt = (*it)->transform();
    if (punkt.position().x <= krawedz) continue;
    const auto& item = PowerUpsToSpam.front();
    // Crates keep more than 50 units between them along x: after one at 100, a point at 140 gets
    // none, while one at 151 does. The count is tested here too, since it may have run out while
    // the item was queued.
    if (punkt.position().x - LastPozSkrz.x > 50 && item->IleRazy > 0) {
      const DataCr::PlayerData* pd = Profil();
      bool kosmos = pd && pd->WybranySwiat == 2;
      eng::TemplateRef szablon = kosmos ? eng::TemplateRef(kSkrzyniaKosmos) : SkrzyniaRig;
      eng::SpawnPool* pool = eng::Pools().Get("P");
      if (!pool) eng::Log::Warning("Inventory: no world pool 'P'; the crate is not spawned");
      eng::GameObject* skrzynia =
          pool && szablon ? pool->Spawn(szablon, punkt.position(), punkt.rotation()) : nullptr;
      if (skrzynia) {
        // The crate is told which item it carries, as the same template serves all of them.
        if (auto* czym = skrzynia->GetComponent<CzymJestem>()) czym->Item = item;
        LastPozSkrz = punkt.position();
      } else {
        eng::Log::Warning("Inventory: no crate ('", szablon.path(), "') or no world pool");
      }
    }
    // One call handles one point: the item and the point are both used up, whether or not a crate
    // was made. `item` refers to the queue's front and erasing invalidates `it`, so neither may be
    // touched after this, hence the return.
    PowerUpsToSpam.erase(PowerUpsToSpam.begin());
    SpameryPowerUps.erase(it);
    return;
  }
}

void Inventory::AddToPowerUpSpamList(const eng::AssetRef<StoreItemsClass>& Item) {
  if (!Item) return;
  for (const auto& q : PowerUpsToSpam) {
    // Compared by object identity, so an item waits in the queue at most once however often its
    // schedule asks.
    if (q.get() == Item.get()) return;
  }
  PowerUpsToSpam.push_back(Item);
}

// ---- the gun ----

void Inventory::SetupWybranaBron() {
  WeaponClass* w = WybranaBron.get();
  if (!w) return;
  if (UIinGameRight) UIinGameRight->SetLocalPosition({25, 333, 0});
  for (size_t i = 0; i < GunsUI.size(); ++i) {
    if (GunsUI[i]) GunsUI[i]->SetActive(static_cast<int>(i) == w->IdGunUISprite);
  }
  // Index of the last visible slot, used to place the label 20 units to its right. A FireRateTemp
  // of 6 shows slots 0 to 5, so the label follows slot 5; with no slot visible it stays at 0.
  int ostatni = 0;
  for (size_t i = 0; i < AmmoUI.size(); ++i) {
    bool widoczny = static_cast<int>(i) < w->FireRateTemp;
    if (AmmoUI[i]) AmmoUI[i]->gameObject().SetActive(widoczny);
    if (widoczny) ostatni = static_cast<int>(i);
  }
  if (LabelIloscAmmo) {
    float x = !AmmoUI.empty() && AmmoUI[static_cast<size_t>(ostatni)]
                  ? AmmoUI[static_cast<size_t>(ostatni)]->transform().localPosition().x
                  : 0;
    LabelIloscAmmo->transform().SetLocalPosition({x + 20, 0, 0});
    LabelIloscAmmo->SetText("/" + std::to_string(w->AmmoTemp));
  }
  // The magazine starts empty, so the LadujMagazunek call that follows in ZmienBron fills the
  // slots from the first.
  w->Wmagazynku = 0;
}

void Inventory::LadujMagazunek() {
  WeaponClass* w = WybranaBron.get();
  if (w) {
    if (LabelIloscAmmo) LabelIloscAmmo->SetText(std::to_string(w->AmmoTemp));
    if (w->Wmagazynku < w->FireRateTemp && AudioManager::instance) {
      AudioManager::instance->Audio1FromString("RELOAD", 1, 1);
    }
    if (w->AmmoTemp + w->Wmagazynku >= 1) {
      // Moves rounds one at a time until the magazine is full or the reserve is gone. With 2
      // loaded, room for 6 and 3 in reserve, slots 2 to 4 light up, leaving 5 loaded and 0 in
      // reserve.
      for (int i = w->Wmagazynku; i < w->FireRateTemp && w->AmmoTemp > 0; ++i) {
        --w->AmmoTemp;
        ++w->Wmagazynku;
        if (i < static_cast<int>(AmmoUI.size()) && AmmoUI[static_cast<size_t>(i)]) {
          AmmoUI[static_cast<size_t>(i)]->SetColor(AmmoJest);
        }
        if (LabelIloscAmmo) LabelIloscAmmo->SetText(std::to_string(w->AmmoTemp));
      }
      return;
    }
  }
  // Reached with no gun in use, or with one that has nothing loaded or in reserve. The recursion
  // ends because ZmienBron passes over empty guns.
  ZmienBron();
}

// Nested choices (an empty gun reloading chooses again) tell the listeners nothing;
// the outermost tells them once what came of it.
void Inventory::ZmienBron() {
  ++wyborBroni_;
  const DataCr::PlayerData* pd = Profil();
  eng::AssetRef<WeaponClass> wybor;
  if (pd && Master::instance) {
    const auto& bronie = Master::instance->Weapons;
    // Searches from the end, so the owned gun latest in the list that still has rounds wins. The
    // loop stops at index 1, so the first entry is not considered.
    for (size_t i = bronie.size(); i-- > 1;) {
      WeaponClass* w = bronie[i].get();
      if (!w || Poziom(*pd, w->IdGun) <= 0 || w->AmmoTemp + w->Wmagazynku <= 0) continue;
      wybor = bronie[i];
      break;
    }
  }
  if (wybor) {
    if (WybranaBron.get() != wybor.get()) {
      WybranaBron = wybor;
      SetupWybranaBron();
    }
    LadujMagazunek();
  } else {
    eng::Log::Debug("Nie mam Broni");
    BrakBroni();
  }
  --wyborBroni_;
  if (wyborBroni_ == 0) Powiadom();
}

void Inventory::BrakBroni() {
  WybranaBron = {};
  if (UIinGameRight) UIinGameRight->SetLocalPosition({25, 385, 0});
  // Inside ZmienBron the counter is above zero and the outermost call does the notifying; called
  // on its own, this method must do it.
  if (wyborBroni_ == 0) Powiadom();
}

void Inventory::Powiadom() { JestZmiana.Invoke(static_cast<bool>(WybranaBron)); }

void Inventory::Strzelam() {
  WeaponClass* w = WybranaBron.get();
  if (!w || w->Wmagazynku <= 0) return;
  --w->Wmagazynku;
  // After the decrement, Wmagazynku is the index of the slot just spent: firing with 5 loaded
  // greys slot 4. The slot test lets a magazine be larger than the panel.
  if (w->Wmagazynku < static_cast<int>(AmmoUI.size()) &&
      AmmoUI[static_cast<size_t>(w->Wmagazynku)]) {
    AmmoUI[static_cast<size_t>(w->Wmagazynku)]->SetColor(AmmoNieMA);
  }
  if (LabelIloscAmmo) LabelIloscAmmo->SetText(std::to_string(w->AmmoTemp));
}
