/*
 * Runs one store tile, from building its view to selling its item. OnEnable makes the view once
 * and the picture anew each time; Start checks the item, wires the buttons by method name and
 * calls StartSetupF, which reads the profile and picks a set-up by kind. The set-up leaves the
 * price in CenaDoWyswietlenia, or in three separate fields for an equipped dragon, and the number
 * of affordable things in RzeczyNaKtoreCieStac. A purchase charges the stored price, changes and
 * saves the profile and asks the store to refresh. Effects and window texts run as sequences,
 * which OnDisable stops.
 */
#include "frontend/ItemStore.h"

#include <algorithm>

#include "core/AudioLinks.h"
#include "core/FlowLinks.h"
#include "core/PlayerData.h"
#include "core/ProfileLinks.h"
#include "core/RunCounters.h"
#include "core/RunLinks.h"
#include "core/StoreItemsClass.h"
#include "frontend/ImageStore.h"
#include "frontend/Item_pref.h"
#include "frontend/OknoOpis.h"
#include "frontend/OknoTakNie.h"
#include "frontend/Store.h"
#include "frontend/strona.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Resources.h"
#include "platform/core/RunSummary.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/render/ParticleSystem.h"
#include "platform/text/Localization.h"
#include "platform/tween/Tween.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIWidget.h"
#include "services/Achivments.h"

REGISTER_COMPONENT(ItemStore);

namespace {

using Rodzaj = StoreItemsClass::Rodzaj;

constexpr float kAnimItemDlugosc = 1.89f;  // the item's sway, in seconds

void Pokaz(const eng::Ref<eng::GameObject>& o, bool on) {
  if (o) o->SetActive(on);
}

void Napisz(const eng::Ref<eng::UILabel>& l, const std::string& s) {
  if (l) l->SetText(s);
}

std::string Tekst(const std::string& key) { return eng::Localization::Get(key); }

// Pitch for the purchase sounds, drawn anew each time so that repeated purchases do not sound
// alike.
float LosowaWysokosc() { return eng::Random::Range(0.89f, 1.22f); }

// Entry i of a profile list, 0 past its end (a repaired profile has every list full).
template <class List>
int Wpis(const List& l, int i) {
  return i >= 0 && static_cast<size_t>(i) < l.size() ? static_cast<int>(l[i]) : 0;
}

// A write outside the list is dropped without a word, the counterpart of Wpis reading 0 there.
template <class List, class V>
void Zapisz(List& l, int i, V v) {
  if (i >= 0 && static_cast<size_t>(i) < l.size()) l[i] = v;
}

// Lights the stars from 0 to ostatnia and puts out the rest. A negative value puts them all out:
// an upgrade at level 0 passes -2 and shows none.
void Gwiazdy(const std::vector<eng::Ref<eng::GameObject>>& stars, int ostatnia) {
  for (size_t j = 0; j < stars.size(); ++j) Pokaz(stars[j], static_cast<int>(j) <= ostatnia);
}

// The item's sway from a random point of its swing, or held still.
void KolysanieItemu(eng::Transform* animItem, bool rusza) {
  if (!animItem) return;
  auto* anim = animItem->gameObject().GetComponent<eng::Animator>();
  if (!anim) return;
  if (rusza) {
    anim->SetEnabled(true);
    anim->PlayInFixedTime("AnimItemInInter", -1, eng::Random::Range(0.0f, kAnimItemDlugosc));
  } else {
    anim->SetEnabled(false);
  }
}

void Emituj(const eng::Ref<eng::GameObject>& o, int ile) {
  if (!o) return;
  if (auto* p = o->GetComponent<eng::ParticleSystem>()) p->Emit(ile);
}

// The method is given by name and found through the table filled in Methods, so the strings used
// in Start have to agree with the names there.
void Wiaz(const eng::Ref<eng::GameObject>& button, eng::GameObject* target, const char* method) {
  if (!button) return;
  if (auto* b = button->GetComponent<eng::UIButton>()) b->SetOnClick(target, method);
}

}  // namespace

void ItemStore::Fields(eng::FieldVisitor& v) {
  v("StoreItemsC", StoreItemsC);
  v("SciekaDoPref", SciekaDoPref);
}

void ItemStore::Methods(eng::MethodTable& t) {
  t.Add("Buy", &ItemStore::Buy);
  t.Add("Equip", &ItemStore::Equip);
  t.Add("OpisBtn", &ItemStore::OpisBtn);
  t.Add("BuyArmor", &ItemStore::BuyArmor);
  t.Add("BuyUnderGround", &ItemStore::BuyUnderGround);
  t.Add("BuyNitro", &ItemStore::BuyNitro);
  t.Add("KupionySingleUse", &ItemStore::KupionySingleUse);
}

const StoreItemsClass* ItemStore::Item() const { return StoreItemsC.get(); }

// An empty result means that the price list fits the kind. The set-ups index the prices without
// further checks, so they rely on this test having passed.
std::string ItemStore::Niepoprawny(const StoreItemsClass& item) {
  const size_t n = item.PriceUpgradeAndr.size();
  switch (item.JakiRdzaj) {
    case Rodzaj::SingleUse:
      return n >= 1 ? "" : "a single-use item needs a price";
    case Rodzaj::Unlockable:
      return "an unlockable item is not for sale";
    case Rodzaj::UpgradeItems:
      // Levels 0 to 6 are each used as an index into the prices, so the count has to be exactly 7.
      // The last one is looked up at level 6, where the buy button is hidden.
      return n == kMaxUpgrade + 1 ? "" : "an upgrade item needs 7 prices";
    case Rodzaj::SmokiNaStale:
      // The first nine prices are the upgrade steps, shared by armour, ground and nitro. The
      // dragon's own price is taken from the back of the list, which is why a longer list is
      // accepted.
      return n >= kMaxDragonUpgrade + 1 ? "" : "a dragon needs 10 prices or more";
    case Rodzaj::WyborSwiatow:
      // The first price unlocks the world, the second is for going to it once it is unlocked.
      return n >= 2 ? "" : "a world needs 2 prices";
  }
  return "an item of an unknown kind";
}

// ---- the view and the picture ----

void ItemStore::OnEnable() {
  const StoreItemsClass* item = Item();
  auto& res = eng::Engine::Get().resources();
  // The view is made on the first enable and kept through later ones; OnDisable throws away the
  // picture alone.
  if (!ItemPrefSkr && res.Exists(SciekaDoPref)) {
    if (auto szablon = res.LoadPrefab(SciekaDoPref)) {
      eng::GameObject* o =
          eng::Instantiate(*szablon, transform().position(), eng::Quat::identity());
      // Parented first and reset afterwards, so that position and scale are relative to the tile,
      // whatever the template held.
      o->transform().SetParent(&transform(), false);
      o->transform().SetLocalPosition({0, 0, 0});
      o->transform().SetLocalScale({1, 1, 1});
      ItemPrefSkr = o->GetComponent<Item_pref>();
    }
  }
  if (!ItemPrefSkr || !item) return;
  KolysanieItemu(ItemPrefSkr->AnimItem.get(), item->ImageMove);
  const std::string obrazek = "Interface/" + item->ImageName;
  auto szablon = res.Exists(obrazek) ? res.LoadPrefab(obrazek) : nullptr;
  if (!szablon) {
    eng::Log::Debug("ItemStore: the picture template ", obrazek, " is missing");
    return;
  }
  eng::GameObject* o = eng::Instantiate(*szablon, transform().position(), eng::Quat::identity());
  if (ItemPrefSkr->KontImage) o->transform().SetParent(ItemPrefSkr->KontImage.get(), false);
  o->transform().SetLocalPosition({0, 0, 0});
  o->transform().SetLocalEulerAngles({0, 0, 0});
  o->transform().SetLocalScale({1, 1, 1});
  Image = o;
  // A new picture knows nothing of an earlier set-up, so the remembered lock is applied to it
  // again.
  PokazZdjecieZablokowane(Zablokowany);
}

void ItemStore::OnDisable() {
  // Comes before the early return, so that waiting effects and window texts end even on a tile
  // without a picture.
  StopAllSequences();
  if (!Image) return;
  for (eng::TweenHandle* t : {&TwenSkala2, &TwenSkala, &TwenSkala3}) t->Kill();
  eng::Destroy(Image.get());
  Image = nullptr;
}

void ItemStore::PokazZdjecieZablokowane(bool zablokowane) {
  if (!Image) return;
  if (auto* is = Image->GetComponent<ImageStore>()) is->Pokaz(zablokowane);
}

void ItemStore::Start() {
  const StoreItemsClass* item = Item();
  if (!item) {
    eng::Log::Warning("ItemStore: ", gameObject().name(), " has no store item");
    return;
  }
  // An item whose prices do not fit its kind is hidden before its buttons are wired and before any
  // price is looked up.
  if (std::string why = Niepoprawny(*item); !why.empty()) {
    eng::Log::Error("ItemStore: ", item->NazwaPomocDlaM, ": ", why, "; the tile is left out");
    gameObject().SetActive(false);
    return;
  }
  if (Item_pref* v = ItemPrefSkr.get()) {
    Wiaz(v->ButtonBuy, &gameObject(), "Buy");
    Wiaz(v->ButtonEqiup, &gameObject(), "Equip");
    Wiaz(v->ButtonItem, &gameObject(), "OpisBtn");
    if (item->JakiRdzaj == Rodzaj::SmokiNaStale) {
      Wiaz(v->ButtonBuyARMOR, &gameObject(), "BuyArmor");
      Wiaz(v->ButtonBuyGROUND, &gameObject(), "BuyUnderGround");
      Wiaz(v->ButtonBuyNITRO, &gameObject(), "BuyNitro");
    }
  }
  StartSetupF();
}

// ---- the set-up by kind ----

void ItemStore::StartSetupF() {
  const StoreItemsClass* item = Item();
  // An item the store cannot sell (its tile was left out at its first frame) counts
  // nothing, whether or not its page was ever shown.
  if (!item || !ProfileLinks::InstDataKlas() || !Niepoprawny(*item).empty()) {
    RzeczyNaKtoreCieStac = 0;
    return;
  }
  // The set-ups below use the item and the profile without testing them, as the check above has
  // passed. They do test the view: without one they still work out the price and the count.
  switch (item->JakiRdzaj) {
    case Rodzaj::SingleUse:
      if (ItemPrefSkr) Napisz(ItemPrefSkr->LalbelRodzaj, Tekst("SINGLE USE"));
      UstawSingleUse();
      break;
    case Rodzaj::UpgradeItems:
      UstawUpgrade();
      break;
    case Rodzaj::SmokiNaStale:
      UstawSmoka();
      break;
    case Rodzaj::WyborSwiatow:
      UstawSwiat();
      break;
    case Rodzaj::Unlockable:
      break;
  }
  if (ItemPrefSkr) Napisz(ItemPrefSkr->LebelNazwa, Tekst(item->Title));
}

void ItemStore::PokazCene(int cena) {
  Item_pref* v = ItemPrefSkr.get();
  if (!v) return;
  Napisz(v->CenaLabel, std::to_string(cena));
  Pokaz(v->Wykrzyk_BtnBuy, RunLinks::TotalCoin() >= cena);
  if (v->CoinSpriteBuy && v->CenaLabel) {
    // Puts the coin to the left of the price by half the text's width plus 15, held between -54
    // and 0. A price 40 wide gives -35; one 100 wide would give -65 and stops at -54.
    const float x = std::clamp(-0.5f * v->CenaLabel->printedWidth() - 15.0f, -54.0f, 0.0f);
    v->CoinSpriteBuy->transform().SetLocalPosition({x, 4, 0});
  }
}

void ItemStore::UstawSingleUse() {
  const StoreItemsClass& item = *Item();
  const PlayerData& pd = *ProfileLinks::InstDataKlas();
  const bool mam = Wpis(pd.SingleUseItems, item.id) != 0;
  if (Item_pref* v = ItemPrefSkr.get()) {
    Pokaz(v->ButtonBuy, !mam);
    Pokaz(v->Fistasze_1, mam);
    Pokaz(v->ShadowUnderItem, !mam);
    Pokaz(v->GlowUnderItem, mam);
    if (mam) PodswietlWl();
    if (!mam) Pokaz(v->StarsKont, false);
  }
  // An owned item gets kNieDoKupienia in place of a price from the list.
  const int cena = mam ? kNieDoKupienia : item.PriceUpgradeAndr[0];
  // Buy charges this field, so a set-up has to run before the first click. It is written with or
  // without a view.
  StoreItemsC->CenaDoWyswietlenia = cena;
  const bool stac = !mam && RunLinks::TotalCoin() >= cena;
  RzeczyNaKtoreCieStac = stac ? 1 : 0;
  if (Item_pref* v = ItemPrefSkr.get()) {
    Napisz(v->CenaLabel, std::to_string(cena));
    Pokaz(v->Wykrzyk_BtnBuy, stac);
  }
}

void ItemStore::UstawUpgrade() {
  const StoreItemsClass& item = *Item();
  const PlayerData& pd = *ProfileLinks::InstDataKlas();
  // Clamped because the level indexes the prices and the stars: a profile value of 9 is handled as
  // 6.
  const int L = std::clamp(Wpis(pd.UpgradeItems, item.id), 0, kMaxUpgrade);
  Item_pref* v = ItemPrefSkr.get();
  // On the first pass the tile is not yet marked as locked, so it is drawn as open and the lock
  // further down is laid over it. Later passes skip this block and leave the locked look alone.
  if (v && !Zablokowany) {
    // Level 1 only unlocks the item, so the stars lag one behind: level 3 passes 1 and lights two
    // stars, level 6 passes 4 and lights five.
    Gwiazdy(v->Stars, L - 2);
    Pokaz(v->ButtonEqiup, false);
    if (L == 0) {
      if (v->LalbelRodzaj) v->LalbelRodzaj->gameObject().SetActive(true);
      Napisz(v->LalbelRodzaj, Tekst("UNLOCK"));
      Pokaz(v->StarsKont, false);
      Pokaz(v->ShadowUnderItem, true);
      Pokaz(v->GlowUnderItem, false);
    } else {
      if (v->LalbelRodzaj) v->LalbelRodzaj->gameObject().SetActive(true);
      Napisz(v->LalbelRodzaj, Tekst("UPGRADE"));
      Pokaz(v->StarsKont, true);
      Pokaz(v->ShadowUnderItem, false);
      Pokaz(v->GlowUnderItem, true);
      PodswietlWl();
    }
    Pokaz(v->ButtonBuy, L < kMaxUpgrade);
    if (L == kMaxUpgrade && v->LalbelRodzaj) v->LalbelRodzaj->gameObject().SetActive(false);
  }
  // Locked once, locked for the tile's life: a level reached during the visit does not
  // open it until the store is opened again.
  if (pd.LevelZdobyty < item.WymagLewelExp) {
    Zablokowany = true;
    if (v && Image) {
      PokazZdjecieZablokowane(true);
      Pokaz(v->Lock, true);
      Pokaz(v->ButtonBuy, false);
      if (v->LalbelRodzaj) v->LalbelRodzaj->gameObject().SetActive(true);
      Napisz(v->LalbelRodzaj, Tekst("DostepneOd") + " " + std::to_string(item.WymagLewelExp));
    }
  }
  // At the top level this reads the seventh price; the level test in the next step keeps it from
  // counting as affordable.
  const int cena = item.PriceUpgradeAndr[L];
  StoreItemsC->CenaDoWyswietlenia = cena;
  const bool stac = L < kMaxUpgrade && RunLinks::TotalCoin() >= cena && !Zablokowany;
  RzeczyNaKtoreCieStac = stac ? 1 : 0;
  PokazCene(cena);
}

// A dragon is in one of three states: not owned, owned but not equipped, or equipped. The first
// offers the dragon itself, the second the equip button, and the third the three upgrade rows,
// whose prices are kept apart from CenaDoWyswietlenia.
void ItemStore::UstawSmoka() {
  const StoreItemsClass& item = *Item();
  PlayerData& pd = *ProfileLinks::InstDataKlas();
  Item_pref* v = ItemPrefSkr.get();
  const bool zalozony = Wpis(pd.EquipSmokiNaStale, item.id) != 0;
  if (!zalozony) {
    if (Wpis(pd.DragonNaStale, item.id) == 0) {
      if (v) {
        if (v->AnimItem) v->AnimItem->SetLocalPosition({0, -40, 0});
        Pokaz(v->StarsKont, false);
        Pokaz(v->ButtonBuy, true);
        Pokaz(v->ShadowUnderItem, true);
        Pokaz(v->GlowUnderItem, false);
        Pokaz(v->Fistasze_1, false);
        Napisz(v->LalbelRodzaj, Tekst("UNLOCK"));
      }
      const int cena = item.PriceUpgradeAndr.back();
      StoreItemsC->CenaDoWyswietlenia = cena;
      RzeczyNaKtoreCieStac = RunLinks::TotalCoin() >= cena && !Zablokowany ? 1 : 0;
      PokazCene(cena);
    } else {
      if (v) {
        Pokaz(v->DragonWlasciwosci, false);
        Pokaz(v->KontNormalny, true);
        if (v->AnimItem) v->AnimItem->SetLocalPosition({0, -1, 0});
        Pokaz(v->StarsKont, false);
        Pokaz(v->ButtonBuy, false);
        Pokaz(v->ButtonEqiup, true);
        Pokaz(v->ShadowUnderItem, true);
        Pokaz(v->GlowUnderItem, false);
        Pokaz(v->Fistasze_1, false);
        Napisz(v->LalbelRodzaj, Tekst("UNLOCKED"));
        PodswietlWl();
      }
      // Upgrades are offered on the equipped dragon alone, so this one counts nothing, however
      // many coins there are.
      RzeczyNaKtoreCieStac = 0;
    }
    return;
  }
  // The equipped dragon is always owned: a profile that says otherwise is mended.
  if (Wpis(pd.DragonNaStale, item.id) == 0) {
    Zapisz(pd.DragonNaStale, item.id, 1);
    ProfileLinks::SaveZmienne();
  }
  if (v) {
    Pokaz(v->DragonWlasciwosci, true);
    Pokaz(v->KontNormalny, false);
    if (v->AnimItem) v->AnimItem->SetLocalPosition({-250, -105, 0});
    PodswietlWl();
  }
  // One row for each of armour, ground and nitro. The cena pointer leads to the field that
  // KupUlepszenie charges later, so filling a row sets the selling price as well as the label.
  struct Wiersz {
    int poziom;
    int* cena;
    eng::Ref<eng::GameObject> button, badge;
    eng::Ref<eng::UILabel> label;
    const std::vector<eng::Ref<eng::GameObject>>* stars;
  };
  // Gives the stars pointer a valid address when there is no view; static, so that it outlives the
  // rows.
  static const std::vector<eng::Ref<eng::GameObject>> kBrak;
  Wiersz wiersze[] = {
      {Wpis(pd.UgradeArmorDragon, item.id), &CenaArmor, v ? v->ButtonBuyARMOR : nullptr,
       v ? v->Wykrzyk_BtnArm : nullptr, v ? v->CenaLabelARMOR : nullptr,
       v ? &v->StarsARMOR : &kBrak},
      {Wpis(pd.UgradeGroundDragon, item.id), &CenaGround, v ? v->ButtonBuyGROUND : nullptr,
       v ? v->Wykrzyk_BtnGroun : nullptr, v ? v->CenaLabelGROUND : nullptr,
       v ? &v->StarsGROUND : &kBrak},
      {Wpis(pd.UgradeNITRODragon, item.id), &CenaNitro, v ? v->ButtonBuyNITRO : nullptr,
       v ? v->Wykrzyk_BtnNitro : nullptr, v ? v->CenaLabelNITRO : nullptr,
       v ? &v->StarsNITRO : &kBrak},
  };
  // Each row is weighed against the full coin total by itself: with 500 coins and three rows at
  // 300 the count is 3, although the coins pay for just one of them.
  RzeczyNaKtoreCieStac = 0;
  for (Wiersz& w : wiersze) {
    // The level reached is also the index of the next step's price: level 4 reads the fifth price,
    // and level 9 has no next step.
    const int U = std::clamp(w.poziom, 0, kMaxDragonUpgrade);
    *w.cena = U < kMaxDragonUpgrade ? item.PriceUpgradeAndr[U] : kNieDoKupienia;
    const bool stac = U < kMaxDragonUpgrade && RunLinks::TotalCoin() >= *w.cena;
    if (stac) ++RzeczyNaKtoreCieStac;
    if (!v) continue;
    Pokaz(w.button, U < kMaxDragonUpgrade);
    Napisz(w.label, std::to_string(*w.cena));
    Pokaz(w.badge, stac);
    // Here level 1 does have a star, unlike on the upgrade items, so level 3 passes 2 and lights
    // three.
    Gwiazdy(*w.stars, U - 1);
  }
}

void ItemStore::UstawSwiat() {
  const StoreItemsClass& item = *Item();
  const PlayerData& pd = *ProfileLinks::InstDataKlas();
  Item_pref* v = ItemPrefSkr.get();
  // The world the player is in has nothing to sell, so this branch hides the buy button and
  // returns before a price is chosen, leaving CenaDoWyswietlenia as it was.
  if (pd.WybranySwiat == item.id) {
    if (v) {
      PodswietlWl();
      Pokaz(v->ButtonBuy, false);
      Pokaz(v->Fistasze_1, true);
      Pokaz(v->Lock, false);
      Napisz(v->LalbelRodzaj, Tekst("YOU ARE HERE"));
    }
    Zablokowany = false;
    PokazZdjecieZablokowane(false);
    RzeczyNaKtoreCieStac = 0;
    return;
  }
  int cena;
  // A locked world takes the first price and an unlocked one the second. Both go through the same
  // Buy, which tells them apart by nothing but the amount.
  if (Wpis(pd.OdlokwaneSwiaty, item.id) == 0) {
    Zablokowany = true;
    PokazZdjecieZablokowane(true);
    cena = item.PriceUpgradeAndr[0];
    if (v) {
      Pokaz(v->Fistasze_1, false);
      Pokaz(v->Lock, true);
      PodswietlWyl();
      Pokaz(v->ButtonBuy, true);
      Napisz(v->CenaLabel, std::to_string(cena));
      Napisz(v->LalbelRodzaj, Tekst("UNLOCK NOW"));
    }
  } else {
    cena = item.PriceUpgradeAndr[1];
    if (Image) {
      Zablokowany = false;
      PokazZdjecieZablokowane(false);
    }
    if (v) {
      Pokaz(v->Fistasze_1, false);
      Pokaz(v->Lock, false);
      PodswietlWyl();
      Pokaz(v->ButtonBuy, true);
      Napisz(v->CenaLabel, std::to_string(cena));
      Pokaz(v->OrangeB_Buy, true);
      Pokaz(v->GreenB_Buy, false);
      Napisz(v->LalbelRodzaj, Tekst("ONE WAY TICKET"));
      if (v->Upgrade_B_Buy) v->Upgrade_B_Buy->SetColor(v->TextOrange);
      if (v->CenaLabel) v->CenaLabel->SetColor(v->TextOrange);
    }
  }
  StoreItemsC->CenaDoWyswietlenia = cena;
  const bool stac = RunLinks::TotalCoin() >= cena;
  RzeczyNaKtoreCieStac = stac ? 1 : 0;
  if (v) Pokaz(v->Wykrzyk_BtnBuy, stac);
}

// ---- the shared steps ----

void ItemStore::PodswietlWl() {
  if (Item_pref* v = ItemPrefSkr.get()) {
    Pokaz(v->LightZdolu, true);
    Pokaz(v->ParikleItem, true);
    Pokaz(v->SpriteZaznaczony, true);
  }
}

void ItemStore::PodswietlWyl() {
  Item_pref* v = ItemPrefSkr.get();
  if (!v) return;
  Pokaz(v->LightZdolu, false);
  Pokaz(v->ParikleItem, false);
  Pokaz(v->SpriteZaznaczony, false);
  // Stopped first, so that repeated calls do not leave two tweens easing the same item back to its
  // normal size.
  TwenSkala3.Kill();
  if (v->AnimItem) {
    TwenSkala3 = eng::Tween::ScaleLocal(*v->AnimItem, 1.0f, 0.5f).SetEase(eng::Ease::QuadOut);
  }
}

// The sound plays even when the tile has no view; the light and the two punches need one.
void ItemStore::EfektWybrania() {
  PodswietlWl();
  AudioLinks::Audio1FromString("gui_020", LosowaWysokosc(), 1);
  Item_pref* v = ItemPrefSkr.get();
  if (!v) return;
  TwenSkala.Kill();
  if (v->AnimItem) {
    TwenSkala =
        eng::Tween::ScaleLocal(*v->AnimItem, {1.2f, 1.2f, 1}, 1.4f).SetEase(eng::Ease::Punch);
  }
  if (Image && v->KontImage) {
    // Completed rather than cut off, so that the new move starts from the end of the last one and
    // not from somewhere on its way.
    TwenSkala2.Complete();
    TwenSkala2 = eng::Tween::MoveLocal(*v->KontImage, {0, 50, 0}, 1.9f)
                     .SetDelay(0.1f)
                     .SetEase(eng::Ease::Punch);
  }
}

void ItemStore::SprAchiv() {
  if (Achivments::instance) Achivments::instance->sprLikeABillionaire();
}

// Takes the coins through the inventory and books the spending; false, with the
// question, when the profile does not hold enough.
bool ItemStore::Zaplac(int cena) {
  PlayerData* pd = ProfileLinks::InstDataKlas();
  if (!pd) return false;
  if (pd->TotalCoin < cena) {
    ZaMaloKasy();
    return false;
  }
  RunLinks::SetTotalCoin(RunLinks::TotalCoin() - cena);
  // The achievement check comes after the addition, so this purchase is already in the sum.
  pd->SumaWydKasy += cena;
  SprAchiv();
  return true;
}

// ---- the purchases ----

void ItemStore::Buy() {
  const StoreItemsClass* item = Item();
  PlayerData* pd = ProfileLinks::InstDataKlas();
  if (!item || !pd) return;
  // Copied before paying, so that the amount charged and the amount reported for a world are the
  // same number, even if the field is rewritten in between.
  const int cena = item->CenaDoWyswietlenia;
  if (!Zaplac(cena)) return;
  eng::RunSummary::Add(RunCounters::Bought, 1);
  AudioLinks::Audio1FromString("Cash", LosowaWysokosc(), 1);
  switch (item->JakiRdzaj) {
    case Rodzaj::UpgradeItems: {
      const int L = std::min(Wpis(pd->UpgradeItems, item->id) + 1, kMaxUpgrade);
      Zapisz(pd->UpgradeItems, item->id, L);
      if (MojaStrona) MojaStrona->OdswiezItemsyF();
      // The effects play on a tile on show; a hidden tile only takes the level.
      if (gameObject().activeInHierarchy()) StartSequence(EfektUpgrade(L));
      EfektWybrania();
      break;
    }
    case Rodzaj::WyborSwiatow:
      // This call saves the profile by itself; the unlock flag is written after it and is stored
      // by the save at the end of Buy. For a world already unlocked, setting the flag again
      // changes nothing.
      KupionySwiat(item->id);
      Zapisz(pd->OdlokwaneSwiaty, item->id, 1);
      RunLinks::Analityka("KupionySwiat" + std::to_string(item->id), {{"Cena", cena}});
      break;
    case Rodzaj::SingleUse:
      Zapisz(pd->SingleUseItems, item->id, true);
      EfektWybrania();
      break;
    case Rodzaj::SmokiNaStale:
      Zapisz(pd->DragonNaStale, item->id, 1);
      // Buying a dragon also equips it. The flags are cleared first, so that no more than one
      // dragon is equipped.
      std::fill(pd->EquipSmokiNaStale.begin(), pd->EquipSmokiNaStale.end(), false);
      Zapisz(pd->EquipSmokiNaStale, item->id, true);
      break;
    case Rodzaj::Unlockable:
      break;
  }
  // Refreshed after the profile has changed, so that the store can show what was just bought.
  if (Store* s = Store::instance.get()) s->OdswiezF();
  ProfileLinks::SaveZmienne();
}

// Moves the player to the given world and starts it afresh: ZebraneMozgi, Zamek and every
// KeyForMachine entry go to 0, also on a return to a world unlocked earlier. The pools are cleared
// once the new state is saved.
void ItemStore::KupionySwiat(int Ktory) {
  PlayerData* pd = ProfileLinks::InstDataKlas();
  if (!pd) return;
  pd->WybranySwiat = Ktory;
  pd->ZebraneMozgi = 0;
  pd->Zamek = 0;
  std::fill(pd->KeyForMachine.begin(), pd->KeyForMachine.end(), 0);
  ProfileLinks::SaveZmienne();
  FlowLinks::WyczyscPoole();
}

// The argument picks the row: 0 is armour, 1 is ground, anything else nitro. The price is whatever
// UstawSmoka last stored, so that set-up has to run again before the next level is sold.
void ItemStore::KupUlepszenie(int ktore) {
  const StoreItemsClass* item = Item();
  PlayerData* pd = ProfileLinks::InstDataKlas();
  if (!item || !pd) return;
  const int cena = ktore == 0 ? CenaArmor : ktore == 1 ? CenaGround : CenaNitro;
  auto& lista = ktore == 0   ? pd->UgradeArmorDragon
                : ktore == 1 ? pd->UgradeGroundDragon
                             : pd->UgradeNITRODragon;
  // A finished upgrade has no button; a stray click must not take it past the top.
  if (Wpis(lista, item->id) >= kMaxDragonUpgrade) return;
  if (!Zaplac(cena)) return;
  // Raised before the effect starts, because EfektUpgradDragon reads the new level from the
  // profile and does not get it as an argument.
  Zapisz(lista, item->id, Wpis(lista, item->id) + 1);
  eng::RunSummary::Add(RunCounters::DragonUpgrades, 1);
  ProfileLinks::SaveZmienne();
  // The top ground and nitro levels are achievements, whether or not the effect plays.
  if (Wpis(lista, item->id) == kMaxDragonUpgrade && Achivments::instance) {
    if (ktore == 1) Achivments::instance->Sprawdz("TheGroundDigger");
    if (ktore == 2) Achivments::instance->Sprawdz("FastAndFurious");
  }
  if (gameObject().activeInHierarchy()) StartSequence(EfektUpgradDragon(ktore));
  if (Store* s = Store::instance.get()) s->OdswiezF();
}

// Equipping costs nothing. A dragon takes over the one equipped flag, a world only has the pools
// cleared, and other kinds are just saved and refreshed.
void ItemStore::Equip() {
  const StoreItemsClass* item = Item();
  PlayerData* pd = ProfileLinks::InstDataKlas();
  if (!item || !pd) return;
  if (item->JakiRdzaj == Rodzaj::WyborSwiatow) FlowLinks::WyczyscPoole();
  if (item->JakiRdzaj == Rodzaj::SmokiNaStale) {
    std::fill(pd->EquipSmokiNaStale.begin(), pd->EquipSmokiNaStale.end(), false);
    AudioLinks::Audio1FromString("zarowkaBOm", 1, 1);
    Zapisz(pd->EquipSmokiNaStale, item->id, true);
  }
  ProfileLinks::SaveZmienne();
  if (Store* s = Store::instance.get()) s->OdswiezF();
}

// ---- the effects ----

eng::Sequence ItemStore::EfektUpgradDragon(int Ktory) {
  const StoreItemsClass* item = Item();
  const PlayerData* pd = ProfileLinks::InstDataKlas();
  if (!item || !pd) co_return;
  const auto& lista = Ktory == 0   ? pd->UgradeArmorDragon
                      : Ktory == 1 ? pd->UgradeGroundDragon
                                   : pd->UgradeNITRODragon;
  // The purchase is already in this level, so its star is one below it: level 3 animates stars[2].
  const int U = Wpis(lista, item->id);
  TwenSkala.Complete();
  // The pitch climbs by an eighth with each level, from 0.8 at level 1 to 1.8 at level 9.
  const float pitch = (U - 1) * 0.125f + 0.8f;
  AudioLinks::Audio1FromString("zarowkaBOm", pitch, 1);
  Item_pref* v = ItemPrefSkr.get();
  if (v) {
    const auto& stars = Ktory == 0 ? v->StarsARMOR : Ktory == 1 ? v->StarsGROUND : v->StarsNITRO;
    if (U >= 1 && static_cast<size_t>(U - 1) < stars.size() && stars[U - 1]) {
      eng::Transform& s = stars[U - 1]->transform();
      TwenSkala = eng::Tween::ScaleLocal(s, {2, 2, 2}, 1.5f).SetEase(eng::Ease::Punch);
      if (v->PartStars) v->PartStars->transform().SetPosition(s.position());
      Emituj(v->PartStars, 50);
    }
  }
  co_await eng::WaitForSeconds(0.1);
  // Fetched again, since the view may have gone during the wait.
  v = ItemPrefSkr.get();
  if (!v) co_return;
  // Both particle objects are switched on before BlyskKafelka emits from them.
  Pokaz(v->PartGlow, true);
  Pokaz(v->PartStars2, true);
  co_await BlyskKafelka(pitch);
}

// The end of every upgrade effect: the tile's glow and stars with the chime, the picture
// shaken, then eased back into place.
eng::Sequence ItemStore::BlyskKafelka(float pitch) {
  Item_pref* v = ItemPrefSkr.get();
  if (!v) co_return;
  Emituj(v->PartGlow, 3);
  Emituj(v->PartStars2, 100);
  AudioLinks::Audio1FromString("ROBOTIC_T", pitch, 1);
  // An earlier picture tween is brought to its end first, so that the shake does not begin from a
  // half-way position.
  TwenSkala2.Complete();
  if (v->KontImage) {
    TwenSkala2 = eng::Tween::ShakeAndPunchScale(*v->KontImage, 1.1f, {5, 5, 0}, {1.5f, 1.5f, 1.5f});
  }
  co_await eng::WaitForSeconds(1.1);
  TwenSkala2.Complete();
  // The view is tested once more, as more than a second has passed since it was fetched.
  if (ItemPrefSkr && ItemPrefSkr->KontImage) {
    eng::Tween::MoveLocal(*ItemPrefSkr->KontImage, {0, 0, 0}, 0.5f).SetEase(eng::Ease::QuadInOut);
  }
}

eng::Sequence ItemStore::EfektUpgrade(int IdUpgrade) {
  const int L = IdUpgrade;
  Item_pref* v = ItemPrefSkr.get();
  // Level 1 has no star of its own.
  if (L < 2 || !Image || !v) co_return;
  // The star's index is two below the level: level 2 uses star 0 and level 6 star 4. A view with
  // fewer stars still gets the sound and the closing flash.
  const size_t s = static_cast<size_t>(L - 2);
  eng::GameObject* star = s < v->Stars.size() ? v->Stars[s].get() : nullptr;
  if (star) star->SetActive(false);
  // A seventh higher for each level: about 1.09 at level 2 and 1.66 at level 6.
  const float pitch = static_cast<float>(L) / 7.0f + 0.8f;
  TwenSkala.Complete();
  AudioLinks::Audio1FromString("zarowkaBOm", pitch, 1);
  if (star) {
    star->SetActive(true);
    // The callback holds a Ref and tests it, since the star may be destroyed before the 1.5
    // seconds are up. It sets the scale to exactly 1 at the end.
    eng::Ref<eng::GameObject> ref = star;
    TwenSkala = eng::Tween::ScaleLocal(star->transform(), {2, 2, 2}, 1.5f)
                    .SetEase(eng::Ease::Punch)
                    .OnComplete([ref] {
                      if (ref) ref->transform().SetLocalScale({1, 1, 1});
                    });
    if (v->PartStars) v->PartStars->transform().SetPosition(star->transform().position());
    Emituj(v->PartStars, 50);
  }
  co_await eng::WaitForSeconds(0.3);
  v = ItemPrefSkr.get();
  if (!v) co_return;
  co_await BlyskKafelka(pitch);
}

// ---- the windows ----

void ItemStore::OpisBtn() {
  // The window is asked for here and filled by a sequence a frame later. If the tile is disabled
  // in between, the sequence is stopped and the texts are not written.
  FlowLinks::OtworzOkno("Menu/WinOpisSklep");
  eng::RunSummary::Add(RunCounters::Descriptions, 1);
  StartSequence(WypelnijOpis());
}

eng::Sequence ItemStore::WypelnijOpis() {
  // The window's instance is read a frame after the request, which gives it time to appear. If
  // there is still none, the description is dropped.
  co_await eng::NextFrame();
  OknoOpis* okno = OknoOpis::instance.get();
  const StoreItemsClass* item = Item();
  if (!okno || !item) co_return;
  std::string opis = Tekst(item->Opis);
  const PlayerData* pd = ProfileLinks::InstDataKlas();
  const bool obecny = pd && pd->WybranySwiat == item->id;
  // A locked world numbered 1 to 3 gets a text of its own: world 2 uses the key WORLD_2_Locked.
  // Other worlds, and the one the player is in, keep the item's description.
  if (item->JakiRdzaj == Rodzaj::WyborSwiatow && !obecny && Zablokowany && item->id >= 1 &&
      item->id <= 3) {
    opis = Tekst("WORLD_" + std::to_string(item->id) + "_Locked");
  }
  Napisz(okno->LabelTitle, Tekst(item->Title));
  Napisz(okno->Label, opis);
  if (item->ImageMove) okno->PlayAnimItem(eng::Random::Range(0.0f, kAnimItemDlugosc));
  const std::string obrazek = "Interface/" + item->ImageName;
  if (!okno->PokazObrazek(obrazek, transform().position())) {
    eng::Log::Debug("ItemStore: the picture template ", obrazek, " is missing");
  }
}

// Called from Zaplac before any coins are taken, so a refused purchase leaves the profile as it
// was.
void ItemStore::ZaMaloKasy() {
  AudioLinks::Audio1FromString("errorSound", 1, 1);
  FlowLinks::OtworzOkno("Menu/WinTakNie");
  eng::RunSummary::Add(RunCounters::TooPoor, 1);
  StartSequence(WypelnijPytanie());
}

eng::Sequence ItemStore::WypelnijPytanie() {
  co_await eng::NextFrame();
  OknoTakNie* okno = OknoTakNie::instance.get();
  if (!okno) co_return;
  Napisz(okno->Tytul, Tekst("Not Enough coins"));
  Napisz(okno->Opis, "");
  // Both answers do the same here: they close the window, and the purchase is not tried again.
  for (const auto& b : {okno->BtnTak, okno->BtnNie}) {
    if (b) b->SetOnClick([] { FlowLinks::ZamknijOkno(); });
  }
}
