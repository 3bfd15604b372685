/*
 * Drives a live store inside the menu flow and checks its prices, locks, affordable counts,
 * purchases, paging, first-purchase hint and the profile reset. A test writes the shared profile
 * and coins, refreshes the tiles so they work out prices and counts again, then reads the tiles or
 * buys and compares the profile in memory or on disk. State decided when the store is made, such
 * as the level locks and the opening dragon, has to be in the profile before that. The settings
 * buttons, the text table and the re-activation list are tested at the end, the last two on a bare
 * engine.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/RunLinks.h"
#include "core/StoreItemsClass.h"
#include "director/Inventory.h"
#include "frontend/ItemStore.h"
#include "frontend/Item_pref.h"
#include "frontend/MiniStrona.h"
#include "frontend/Store.h"
#include "frontend/Translator.h"
#include "frontend/WlaczWszystko.h"
#include "frontend/btnResetData.h"
#include "frontend/strona.h"
#include "platform/core/Resources.h"
#include "platform/core/Transform.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISystem.h"
#include "services/Achivments.h"
#include "tests/director/FlowFixture.h"

namespace flow_test {
namespace {

// The live profile by reference, so a test's write is what the store's own code reads next; the
// tiles catch up at the next Refresh.
DataCr::PlayerData& Pd() { return *DataCr::instance->InstDataKlas; }
// Goes through Inventory because it holds a total of its own, TotalCoinT, beside the profile's
// TotalCoin.
void Monety(int n) { Inventory::instance->SetTotalCoin(n); }
// An empty or destroyed reference counts as not shown. Only the object's own flag is read, so a
// hidden parent makes no difference.
bool Widac(const eng::Ref<eng::GameObject>& o) { return o && o->activeSelf(); }

// The store as the flow makes it, over a menu whose story and tutorial were seen.
class StoreFixture : public MenuFlow {
 protected:
  void SetUp() override {
    MenuFlow::SetUp();
    // Set before the store is made, since the level locks are settled then: level 1 keeps the guns
    // that wait for level 3 locked for the whole visit.
    Pd().LevelZdobyty = 1;
    auto szablon = engine.resources().LoadPrefab("Interface/Store");
    ASSERT_TRUE(szablon);
    sklep = eng::Instantiate(*szablon);
    engine.RunFrames(2);
    ASSERT_TRUE(Store::instance);
  }
  void TearDown() override {
    // The reference reads false once the store is gone, as after the reset test, so it is not
    // destroyed twice.
    if (sklep) eng::Destroy(sklep.get());
    MenuFlow::TearDown();
  }
  // The tile of a store item, by its data name ("Gun6", "Dragon0" ...).
  ItemStore& Tile(const std::string& name) {
    // Searches page, sub-page and tile in turn, shown or not. A miss records a failure and hands
    // back the very first tile, so the caller still gets a valid reference and the test runs on.
    for (const auto& s : Store::instance->Strony) {
      for (const auto& m : s->MiniStronaList) {
        for (const auto& t : m->ItemsyDoAnim) {
          if (t->gameObject().name() == name) return *t;
        }
      }
    }
    ADD_FAILURE() << "no tile " << name;
    return *Store::instance->Strony[0]->MiniStronaList[0]->ItemsyDoAnim[0];
  }
  // Pages go by place: 0 the dragons, 1 the power-ups, 2 the guns, and 3 a page with a single
  // sub-page.
  strona& Page(int i) { return *Store::instance->Strony[i]; }
  // Needed after writing the profile or the coins directly; until then the tiles hold the prices
  // and counts of the last refresh.
  void Refresh() { Store::instance->OdswiezF(); }
  int Spent() const { return DataCr::instance->InstDataKlas->SumaWydKasy; }
  // The names of the achievements asked about so far. The list only grows during a test here, so
  // tests count names in it.
  const std::vector<std::string>& Asked() { return Achivments::instance->Sprawdzone; }

  eng::Ref<eng::GameObject> sklep;
};

// ---- prices, locks and counts by kind ----

TEST_F(StoreFixture, OwnedFinishedAndLockedTilesAreNeitherBuyableNorCounted) {
  // Enough coins for these tiles, so a count of 0 can come only from being owned, finished or
  // locked.
  Monety(100000);
  Pd().SingleUseItems[1] = true;  // the revive, owned
  Pd().UpgradeItems[0] = 6;       // extra life, finished
  Refresh();
  ItemStore& revive = Tile("Revive");
  EXPECT_EQ(revive.StoreItemsC->CenaDoWyswietlenia, ItemStore::kNieDoKupienia);
  EXPECT_EQ(revive.RzeczyNaKtoreCieStac, 0);

  // Tiles on pages not shown yet work out their prices all the same.
  ItemStore& life = Tile("ExtraLife");
  EXPECT_EQ(life.RzeczyNaKtoreCieStac, 0);

  // The bigger guns wait for level 3; reaching it within the visit opens nothing.
  ItemStore& gun6 = Tile("Gun6");
  EXPECT_TRUE(gun6.Zablokowany);
  EXPECT_EQ(gun6.RzeczyNaKtoreCieStac, 0);
  Pd().LevelZdobyty = 5;
  Refresh();
  EXPECT_TRUE(gun6.Zablokowany);
  EXPECT_EQ(gun6.RzeczyNaKtoreCieStac, 0);
}

TEST_F(StoreFixture, TheShownViewsFollowTheKind) {
  Monety(100000);
  Pd().UpgradeItems[9] = 6;  // the magnet, finished
  // The power-ups are brought up and given two frames first, because the checks below read the
  // tiles' views, not just their prices.
  Page(1).Zmiana();          // the power-ups
  engine.RunFrames(2);
  Refresh();
  const Item_pref& magnet = *Tile("Magnes").ItemPrefSkr;
  EXPECT_FALSE(Widac(magnet.ButtonBuy));
  EXPECT_FALSE(magnet.LalbelRodzaj->gameObject().activeSelf());
  EXPECT_EQ(Tile("Magnes").RzeczyNaKtoreCieStac, 0);
  const Item_pref& life = *Tile("ExtraLife").ItemPrefSkr;
  EXPECT_TRUE(Widac(life.ButtonBuy));
  EXPECT_TRUE(Widac(life.Wykrzyk_BtnBuy)) << "the coins reach the price";
}

TEST_F(StoreFixture, DragonsCostTheirListsLastEntryAndUpgradeLevelUCostsEntryU) {
  Monety(100000);
  ItemStore& metal = Tile("Dragon1");
  const auto& ceny = metal.StoreItemsC->PriceUpgradeAndr;
  Refresh();
  // A dragon not yet owned is priced by the last entry of the same list whose earlier entries
  // price the upgrades.
  EXPECT_EQ(metal.StoreItemsC->CenaDoWyswietlenia, ceny.back());
  EXPECT_EQ(metal.RzeczyNaKtoreCieStac, 1);

  ItemStore& red = Tile("Dragon0");
  // Armour at 3 costs entry 3 and nitro at 0 costs entry 0, while ground at 9 is finished and has
  // no price. That leaves two affordable upgrades.
  Pd().UgradeArmorDragon[0] = 3;
  Pd().UgradeGroundDragon[0] = 9;
  Pd().UgradeNITRODragon[0] = 0;
  Refresh();
  const auto& c = red.StoreItemsC->PriceUpgradeAndr;
  EXPECT_EQ(red.CenaArmor, c[3]);
  EXPECT_EQ(red.CenaGround, ItemStore::kNieDoKupienia);
  EXPECT_EQ(red.CenaNitro, c[0]);
  EXPECT_EQ(red.RzeczyNaKtoreCieStac, 2) << "a finished upgrade is not counted";
  ASSERT_TRUE(red.ItemPrefSkr);
  EXPECT_FALSE(Widac(red.ItemPrefSkr->ButtonBuyGROUND));
  // The label still receives a number for a finished upgrade; the hidden button is what takes it
  // off sale.
  EXPECT_EQ(red.ItemPrefSkr->CenaLabelGROUND->text(), "99999999");
}

TEST_F(StoreFixture, AnEquippedDragonTheProfileCallsNotOwnedIsMarkedOwnedAndSaved) {
  // A profile that contradicts itself: equipped but not owned. The refresh settles it in favour of
  // the equipped flag.
  Pd().DragonNaStale[0] = 0;
  Pd().EquipSmokiNaStale[0] = true;
  Refresh();
  // Waits for the pending save, so the file read below is the finished one.
  DataCr::CzekajNaZapisy();
  EXPECT_EQ(Pd().DragonNaStale[0], 1);
  EXPECT_EQ(OnDisk(dir).DragonNaStale[0], 1);
}

// ---- purchases ----

TEST_F(StoreFixture, TooFewCoinsAsksAndChangesNothingExactCoinsLeaveNothing) {
  ItemStore& revive = Tile("Revive");
  const int cena = revive.StoreItemsC->PriceUpgradeAndr[0];
  // One coin short must be refused whole: item, coins and spent total all stay. The exact price
  // must then pass and leave 0, which fixes the rule as "at least the price".
  Monety(cena - 1);
  Refresh();
  revive.Buy();
  engine.RunFrames(2);
  EXPECT_FALSE(Pd().SingleUseItems[1]);
  EXPECT_EQ(Pd().TotalCoin, cena - 1);
  EXPECT_EQ(Spent(), 0);
  EXPECT_TRUE(Flow().OknoOtwarte) << "the not-enough-coins question";
  // The question is closed and given time to go before the second purchase, so the two attempts do
  // not mix.
  Flow().ZamknijOkno();
  engine.RunFrames(30);

  Monety(cena);
  Refresh();
  revive.Buy();
  EXPECT_TRUE(Pd().SingleUseItems[1]);
  EXPECT_EQ(Pd().TotalCoin, 0);
  // Both coin totals must drop together, Inventory's and the profile's.
  EXPECT_EQ(Inventory::instance->TotalCoinT, 0);
  EXPECT_EQ(Spent(), cena);
}

TEST_F(StoreFixture, ADragonUpgradeCostsTheWorkedOutPriceWhateverItsLabelReads) {
  Monety(100000);
  Refresh();
  ItemStore& red = Tile("Dragon0");
  ASSERT_TRUE(red.ItemPrefSkr);
  const int cena = red.StoreItemsC->PriceUpgradeAndr[0];
  // Written after the refresh, so a purchase that took its price from the label would charge 1
  // coin instead of the list's first entry.
  red.ItemPrefSkr->CenaLabelARMOR->SetText("1");
  red.BuyArmor();
  EXPECT_EQ(Pd().UgradeArmorDragon[0], 1);
  EXPECT_EQ(Pd().TotalCoin, 100000 - cena);
  EXPECT_EQ(Spent(), cena);
}

TEST_F(StoreFixture, TheTopDragonUpgradesEarnTheirAchievementsArmourNothing) {
  Monety(1000000);
  // Armour and nitro are one purchase from the top level 9, ground two: 7 to 8 must ask for
  // nothing, 8 to 9 must ask once.
  Pd().UgradeArmorDragon[0] = 8;
  Pd().UgradeGroundDragon[0] = 7;
  Pd().UgradeNITRODragon[0] = 8;
  Refresh();
  ItemStore& red = Tile("Dragon0");
  red.BuyUnderGround();
  EXPECT_EQ(std::count(Asked().begin(), Asked().end(), "TheGroundDigger"), 0) << "level 8";
  red.BuyUnderGround();
  red.BuyArmor();
  red.BuyNitro();
  auto n = [&](const char* a) { return std::count(Asked().begin(), Asked().end(), a); };
  EXPECT_EQ(n("TheGroundDigger"), 1);
  EXPECT_EQ(n("FastAndFurious"), 1);
  // The three names together must make up the whole list, which shows the armour purchase added
  // none. The billionaire is allowed for, as these prices may carry the spent total past its
  // limit.
  EXPECT_EQ(Asked().size(), n("TheGroundDigger") + n("FastAndFurious") + n("LikeABillionaire"));
  red.BuyArmor();  // a finished upgrade is not sold again
  EXPECT_EQ(Pd().UgradeArmorDragon[0], 9);
}

TEST_F(StoreFixture, TheBillionaireIsAskedAtThePurchaseThatPasses4999) {
  Monety(100000);
  // 4699 spent plus 300 for the extra life makes exactly 4999, which is not enough; the magnet
  // then goes past it. The sum relies on the extra life's first level costing 300.
  Pd().SumaWydKasy = 4999 - 300;
  Refresh();
  Tile("ExtraLife").Buy();  // 300: 4999, not past it
  auto n = [&] { return std::count(Asked().begin(), Asked().end(), "LikeABillionaire"); };
  EXPECT_EQ(n(), 0);
  Tile("Magnes").Buy();
  EXPECT_EQ(n(), 1);
}

TEST_F(StoreFixture, AReturnTicketRestartsTheCampaignAndIsSavedAndReported) {
  Monety(100000);
  // World 1 is already unlocked but not current, so the purchase is a return to it and costs entry
  // 1 of its list.
  Pd().OdlokwaneSwiaty[1] = 1;
  Pd().WybranySwiat = 0;
  Pd().ZebraneMozgi = 300;
  Pd().Zamek = 2;
  // Bulbs are set at two far-apart places, so clearing only one world's entry would be caught.
  Pd().KeyForMachine[0] = 3;
  Pd().KeyForMachine[7] = 1;
  Refresh();
  EXPECT_EQ(Tile("World0").RzeczyNaKtoreCieStac, 0) << "the current world";
  ItemStore& w1 = Tile("World1");
  const int cena = w1.StoreItemsC->PriceUpgradeAndr[1];
  // Taken from disk right before the purchase, so the difference counts only the saves the
  // purchase makes.
  const int kroki = OnDisk(dir).Kroki;
  w1.Buy();
  DataCr::CzekajNaZapisy();
  EXPECT_EQ(Pd().WybranySwiat, 1);
  EXPECT_EQ(Pd().ZebraneMozgi, 0);
  EXPECT_EQ(Pd().Zamek, 0);
  EXPECT_TRUE(std::all_of(Pd().KeyForMachine.begin(), Pd().KeyForMachine.end(),
                          [](int k) { return k == 0; }));
  EXPECT_EQ(Pd().TotalCoin, 100000 - cena);
  EXPECT_EQ(OnDisk(dir).Kroki, kroki + 2) << "saved in the world purchase and at the end";
  EXPECT_EQ(w1.RzeczyNaKtoreCieStac, 0) << "now the current world";
  const auto& sent = RunLinks::WyslaneAnalityki();
  ASSERT_FALSE(sent.empty());
  EXPECT_EQ(sent.back(), "KupionySwiat1 Cena=" + std::to_string(cena));
}

// ---- the pages ----

TEST_F(StoreFixture, BadgesCountEverySubPageAndArrowsStopAtTheEnds) {
  Monety(100000);
  Refresh();
  // Guns: seven tiles over three sub-pages, two of them locked at level 1.
  EXPECT_EQ(Page(2).RrzeczyNaKtoreMnieStac, 5);
  EXPECT_TRUE(Widac(Store::instance->Wykrzykiniki[2]));
  EXPECT_EQ(Store::instance->IleWKateg[2]->text(), "5");

  strona& guns = Page(2);
  guns.Zmiana();
  engine.RunFrames(2);
  auto enabled = [](const eng::Ref<eng::GameObject>& b) {
    return b->GetComponent<eng::UIButton>()->isEnabled();
  };
  EXPECT_FALSE(enabled(guns.BtnL));
  EXPECT_TRUE(enabled(guns.BtnR));
  // From sub-page 0 of three, two presses reach 2 and the third must stay there.
  guns.Next();
  guns.Next();
  guns.Next();
  EXPECT_EQ(guns.idStr(), 2);
  EXPECT_FALSE(enabled(guns.BtnR));
  EXPECT_TRUE(Pd().Tutorial4);
  // The sub-page left behind is checked only after sixty frames, so the change of sub-page has
  // time to finish.
  engine.RunFrames(60);
  EXPECT_FALSE(guns.MiniStronaList[0]->gameObject().activeSelf()) << "only the shown one";

  // With one sub-page both ends are the same place, so neither arrow may work.
  strona& single = Page(3);
  single.Zmiana();
  engine.RunFrames(2);
  EXPECT_FALSE(enabled(single.BtnL));
  EXPECT_FALSE(enabled(single.BtnR));
}

TEST_F(StoreFixture, TheDragonsPageOpensAtTheEquippedDragon) {
  Pd().DragonNaStale[2] = 1;
  // Clears every equipped flag first, leaving dragon 2 as the only one that can decide the opening
  // sub-page.
  std::fill(Pd().EquipSmokiNaStale.begin(), Pd().EquipSmokiNaStale.end(), false);
  Pd().EquipSmokiNaStale[2] = true;
  // The opening sub-page is chosen when the store is made, so the fixture's store is replaced by
  // one that sees the changed profile.
  eng::Destroy(sklep.get());
  engine.RunFrames(1);
  sklep = eng::Instantiate(*engine.resources().LoadPrefab("Interface/Store"));
  engine.RunFrames(2);
  EXPECT_EQ(Page(0).idStr(), 2);
}

TEST_F(StoreFixture, NarrowScreensShrinkTheStore) {
  Store& s = *Store::instance;
  // The wide ratio goes first to show full size is kept. The switch lies somewhere between 1.4 and
  // 1.6; these two values do not fix where.
  s.RegulaProporcji(1.6f);
  EXPECT_FLOAT_EQ(s.Stony->localScale().x, 1);
  s.RegulaProporcji(1.4f);
  EXPECT_FLOAT_EQ(s.Stony->localScale().x, 0.77f);
  EXPECT_FLOAT_EQ(s.Kategorie->localScale().y, 0.77f);
}

// ---- the first-purchase hint ----

TEST_F(StoreFixture, TheFirstPurchaseHintWantsItsConditionsAndGivesTheButtonsBack) {
  eng::GameObject& hint = sklep->transform().Find("TutBuy")->gameObject();
  // The power-ups' category button stands in for the buttons the hint blocks.
  auto* kat = Page(1).MyKatTogle->GetComponent<eng::UIButton>();
  struct Case {
    int armour, coins;
    bool shows;
  };
  // The hint needs armour level 0 and at least 50 coins: 50 shows it, 49 does not, and 5000 with
  // armour 1 does not either.
  for (const Case& c : {Case{0, 50, true}, Case{0, 49, false}, Case{1, 5000, false}}) {
    Pd().UgradeArmorDragon[0] = c.armour;
    Monety(c.coins);
    // Off and on again, because the hint judges its conditions when it is activated and switches
    // itself off if they fail.
    hint.SetActive(false);
    hint.SetActive(true);
    EXPECT_EQ(hint.activeSelf(), c.shows) << c.armour << " " << c.coins;
    EXPECT_EQ(kat->enabled(), !c.shows) << "the other buttons wait only while it shows";
  }
  // The last case left armour at 1 but 5000 coins, so putting the armour back is enough for the
  // hint to show.
  Pd().UgradeArmorDragon[0] = 0;
  hint.SetActive(true);
  ASSERT_TRUE(hint.activeSelf());
  eng::UISystem::Click(hint);
  EXPECT_FALSE(hint.activeSelf()) << "a click on it ends it";
  EXPECT_TRUE(kat->enabled());
}

// ---- the reset ----

TEST_F(StoreFixture, TheResetLosesEverythingSavesTheDefaultsAndStartsAgain) {
  Pd().TotalCoin = 5000;
  Pd().LevelZdobyty = 7;
  Pd().UpgradeItems[2] = 3;
  // Refers to this very object, not to whatever instance points at later, so it reads false once
  // the old scene is gone.
  eng::Ref<IntMenager> old = IntMenager::instance.get();
  eng::GameObject* o = eng::CreateGameObject("Reset");
  o->AddComponent<btnResetData>()->OnClick();
  DataCr::CzekajNaZapisy();
  const DataCr::PlayerData disk = OnDisk(dir);
  EXPECT_EQ(disk.TotalCoin, 0);
  // Compared with a newly built profile, so the test follows the default level if that changes.
  EXPECT_EQ(disk.LevelZdobyty, DataCr::PlayerData().LevelZdobyty);
  EXPECT_EQ(disk.UpgradeItems[2], 0);
  engine.RunFrames(3);
  EXPECT_FALSE(old) << "the scene was loaded again";
  EXPECT_TRUE(IntMenager::instance);
  sklep = nullptr;
}

// ---- the settings buttons ----

TEST_F(StoreFixture, TheSettingsOpenTheLanguageWindowAndTheResetQuestion) {
  auto group = eng::Instantiate(*engine.resources().LoadPrefab("Menu/ButtonySetings"));
  engine.RunFrames(2);
  // The return type is spelled out because a lambda would otherwise return the object by value,
  // not the one in the scene.
  auto button = [&](const char* n) -> eng::GameObject& {
    return group->transform().Find(n)->gameObject();
  };
  EXPECT_FALSE(button("BtnMusic/Stop").activeSelf()) << "music on: no mark";
  eng::UISystem::Click(button("BtnLanguage"));
  engine.RunFrames(2);
  ASSERT_TRUE(Flow().OknoOtwarte);
  EXPECT_EQ(Flow().OknoOtwarte->name(), "WinOpisLang");
  EXPECT_EQ(eng::RunSummary::Get(RunCounters::LanguageWindows), 1);
  // The first window must be gone before the second button is clicked, or OknoOtwarte could still
  // be the language window.
  Flow().ZamknijOkno();
  engine.RunFrames(60);
  eng::UISystem::Click(button("BtnResetAsk"));
  engine.RunFrames(2);
  ASSERT_TRUE(Flow().OknoOtwarte);
  EXPECT_TRUE(Flow().OknoOtwarte->transform().Find("Kont/BtnResetData"));
  // TearDown destroys only the store, so the test removes this group itself.
  eng::Destroy(group);
}

}  // namespace

// ---- the fixed text table and the activation list ----

TEST(Translator, StartsInPolishKeepsSlotsALanguageDoesNotWriteAndGoesByListPlace) {
  eng::Engine engine;
  eng::GameObject* o = eng::CreateGameObject("Tlumacz");
  Translator* t = o->AddComponent<Translator>();
  EXPECT_EQ(t->WybranyJezyk, Translator::Language::Polski);
  EXPECT_EQ(t->Index[0], "WSZYSTKIE MONETY");
  EXPECT_EQ(t->Index[261], "POLUB NAS");
  EXPECT_EQ(t->Index[224], "OPIS20");
  // German goes straight after Polish: it writes nothing, so slot 0 must still hold the Polish
  // text. After English the same check would find the English one.
  t->JakiJezyk(Translator::Language::Niemiecji);
  EXPECT_EQ(t->Index[0], "WSZYSTKIE MONETY") << "no German texts";
  t->JakiJezyk(Translator::Language::Angielski);
  EXPECT_EQ(t->Index[0], "TOTAL COINS");
  for (int s = 261; s <= 266; ++s) EXPECT_FALSE(t->Index[s].empty()) << s;
  EXPECT_EQ(t->Index[266], "SUBSKRYBUJ");
  EXPECT_TRUE(t->Index[5].empty());
}

TEST(WlaczWszystko, ShowsItsObjectsHiddenMeanwhileEveryTimeItIsShown) {
  eng::Engine engine;
  eng::GameObject* group = eng::CreateGameObject("Grupa");
  eng::GameObject* a = eng::CreateGameObject("A", &group->transform());
  auto* w = group->AddComponent<WlaczWszystko>();
  // The empty entry must be skipped without harm.
  w->ObiektyDoWl = {a, nullptr};
  a->SetActive(false);
  group->SetActive(false);
  group->SetActive(true);
  EXPECT_TRUE(a->activeSelf());
  // Hiding the group does not change the child's own flag, so the child is switched off by hand.
  // The second round shows the list is applied at each showing, not just the first.
  a->SetActive(false);
  group->SetActive(false);
  group->SetActive(true);
  EXPECT_TRUE(a->activeSelf());
}

}  // namespace flow_test
