// The inventory: the gun and its one notification, the held revive, guns filled up at a
// run start, and the crate schedule and spawner.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "director/Inventory.h"
#include "director/Master.h"
#include "director/SpamPowerUp.h"
#include "director/SpamWorld.h"
#include "platform/core/PoolManager.h"
#include "platform/core/SpawnPool.h"
#include "platform/core/Transform.h"
#include "platform/ui/UILabel.h"
#include "player/CzymJestem.h"
#include "tests/director/FlowFixture.h"

namespace flow_test {
namespace {

Inventory& Inv() { return *Inventory::instance; }
DataCr::PlayerData& Pd() { return *DataCr::instance->InstDataKlas; }

// Starts each test with every magazine and reserve empty and one gun owned at level 1, so that gun
// is the only one a choice can land on. Announcements are kept in order in slyszane, which lets a
// test check both their values and their number.
class Guns : public MenuFlow {
 protected:
  void SetUp() override {
    MenuFlow::SetUp();
    // The address of slyszane serves as the key under which the listener is later removed.
    Inventory::JestZmiana.Add(&slyszane, [this](const bool& b) { slyszane.push_back(b); });
    for (auto& w : Master::instance->Weapons) {
      w->AmmoTemp = 0;
      w->Wmagazynku = 0;
    }
    bron = Master::instance->Weapons[1].get();
    Pd().UpgradeItems[static_cast<size_t>(bron->IdGun)] = 1;
  }
  void TearDown() override {
    // JestZmiana is static and outlives the fixture, so a listener left on it would write into a
    // destroyed vector during a later test.
    Inventory::JestZmiana.RemoveAll(&slyszane);
    MenuFlow::TearDown();
  }
  std::vector<bool> slyszane;
  WeaponClass* bron = nullptr;
};

TEST_F(Guns, AGunWithReserveIsChosenLoadedAndAnnouncedOnce) {
  bron->AmmoTemp = 20;
  // A reload moves FireRateTemp cartridges from the reserve to the magazine: with 20 in reserve
  // and 6 per load, 6 go in and 14 stay. The shot then takes one from the magazine, 6 to 5.
  bron->FireRateTemp = 6;
  Inv().ZmienBron();
  EXPECT_EQ(Inv().WybranaBron.get(), bron);
  EXPECT_EQ(bron->Wmagazynku, 6);
  EXPECT_EQ(bron->AmmoTemp, 14);
  EXPECT_EQ(Inv().LabelIloscAmmo->text(), "14") << "the bare reserve after a reload";
  EXPECT_EQ(slyszane, std::vector<bool>{true});
  Inv().Strzelam();
  EXPECT_EQ(bron->Wmagazynku, 5);
}

// A gun with cartridges only in its magazine is emptied by its set-up and the choice
// ends with no gun: the listeners hear that once, and only that.
TEST_F(Guns, AChoiceThatEndsWithNoGunIsAnnouncedAsNoGun) {
  bron->AmmoTemp = 0;
  bron->Wmagazynku = 3;
  bron->FireRateTemp = 6;
  Inv().ZmienBron();
  EXPECT_FALSE(Inv().WybranaBron);
  EXPECT_EQ(slyszane, std::vector<bool>{false});
  // The right-hand group has a set place of its own when no gun is chosen, so the layout has to
  // follow the choice too.
  EXPECT_EQ(Inv().UIinGameRight->localPosition(), (eng::Vec3{25, 385, 0}));
}

TEST_F(Guns, ARunStartFillsEveryOwnedGunFromItsLevelsTables) {
  // Levels count from 1 while the tables count from 0: level 3 takes the third entries, 30
  // cartridges and a load of 6.
  Pd().UpgradeItems[static_cast<size_t>(bron->IdGun)] = 3;
  bron->Ammo = {10, 20, 30};
  bron->FireRate = {4, 5, 6};
  WeaponClass* inna = Master::instance->Weapons[2].get();
  inna->AmmoTemp = 7;  // not owned: left alone
  Inv().Inicjalizee();
  EXPECT_EQ(bron->AmmoTemp, 30);
  EXPECT_EQ(bron->FireRateTemp, 6);
  EXPECT_EQ(inna->AmmoTemp, 7);
  // With three entries, level 9 must not read past the end; the reserve has to stay at the last
  // entry's 30.
  Pd().UpgradeItems[static_cast<size_t>(bron->IdGun)] = 9;  // past the table
  Inv().Inicjalizee();
  EXPECT_EQ(bron->AmmoTemp, 30);
}

TEST_F(MenuFlow, ABoughtReviveAddsToOneHeldOverAndIsSavedAtOnce) {
  Master::instance->ReviveLiczba = 1;
  Pd().SingleUseItems[1] = true;
  // Kroki is read from the saved file before and after, so a rise of exactly one shows that the
  // purchase was written once, not just changed in memory.
  const int kroki = OnDisk(dir).Kroki;
  Inv().Inicjalizee();
  EXPECT_EQ(Master::instance->ReviveLiczba, 2);
  EXPECT_FALSE(Pd().SingleUseItems[1]);
  EXPECT_EQ(OnDisk(dir).Kroki, kroki + 1);
  // The first call cleared the purchase, so a second run start finds nothing to add and the count
  // stays at 2.
  Inv().Inicjalizee();
  EXPECT_EQ(Master::instance->ReviveLiczba, 2) << "used up";
}

TEST_F(MenuFlow, OwnedItemsGetTheirFirstCratesThreeHundredApartTheMedalItsOwn) {
  auto item = [](const char* name) {
    for (auto& i : Inv().ItemStors) {
      if (i && i->NazwaPomocDlaM == name) return i.get();
    }
    // The cast gives both returns of the lambda the same type, which its deduced return type
    // requires.
    return static_cast<StoreItemsClass*>(nullptr);
  };
  StoreItemsClass* trzy[] = {item("Magnes"), item("Palec"), item("Tsunami")};
  StoreItemsClass* medal = item("Medal");
  for (auto* i : trzy) {
    ASSERT_NE(i, nullptr);
    Pd().UpgradeItems[static_cast<size_t>(i->id)] = 2;
  }
  Pd().MamMedal = true;
  const int medalu = medal->PoiluMetrach;
  Inv().Inicjalizee();
  std::vector<int> odleglosci;
  for (auto* i : trzy) odleglosci.push_back(i->PoiluMetrach);
  // Which item gets which distance is not fixed, so only the sorted set is compared: 10, then 310,
  // then 610.
  std::sort(odleglosci.begin(), odleglosci.end());
  EXPECT_EQ(odleglosci, (std::vector<int>{10, 310, 610}));
  EXPECT_EQ(medal->PoiluMetrach, medalu);
  EXPECT_EQ(medal->PoziomUpgrade, 1) << "the medal counts as owned";
  // Three upgraded items and the medal make four; items that are not owned stay out.
  EXPECT_EQ(Inv().myArray.size(), 4u);
}

class Crates : public MenuFlow {
 protected:
  // Crates come out of the run's world pool, which the menu does not have yet.
  void SetUp() override {
    MenuFlow::SetUp();
    if (!eng::Pools().Exists("P")) eng::Pools().Create("P");
  }
  // Places a crate point dx units from the right screen edge: positive is still out of sight,
  // negative already on screen.
  SpamPowerUp* Punkt(float dx) {
    eng::GameObject* g = eng::CreateGameObject("Punkt");
    float krawedz = SpamWorld::instance->KrawedzObrazuR->position().x;
    g->transform().SetPosition({krawedz + dx, 0, 0});
    return g->AddComponent<SpamPowerUp>();  // it joins the crate points by itself
  }
  eng::AssetRef<StoreItemsClass> Magnes() {
    for (auto& i : Inv().ItemStors) {
      if (i && i->NazwaPomocDlaM == "Magnes") return i;
    }
    return {};
  }
};

TEST_F(Crates, OneCrateBeyondTheScreenEdgeAtMostPerCheck) {
  auto magnes = Magnes();
  ASSERT_TRUE(magnes);
  magnes->IleRazy = 2;
  // Puts the last crate far behind, so the spacing rule cannot turn down the first point.
  Inv().LastPozSkrz = {-1000, 0, 0};
  Punkt(-5);  // on screen: never used
  SpamPowerUp* daleko = Punkt(60);
  Inv().AddToPowerUpSpamList(magnes);
  Inv().AddToPowerUpSpamList(magnes);  // queued once
  EXPECT_EQ(Inv().PowerUpsToSpam.size(), 1u);
  Inv().SprawdzListePowerUpp();
  EXPECT_TRUE(Inv().PowerUpsToSpam.empty());
  // Two points were made and one was used; the one on screen is passed over but stays listed.
  EXPECT_EQ(Inv().SpameryPowerUps.size(), 1u) << "the used point leaves the list";
  eng::SpawnPool* pool = eng::Pools().Get("P");
  ASSERT_NE(pool, nullptr);
  std::vector<eng::GameObject*> skrzynie;
  for (auto* g : pool->spawned()) {
    // The pool may hold other objects too, so crates are told apart by their CzymJestem component.
    if (g->GetComponent<CzymJestem>()) skrzynie.push_back(g);
  }
  ASSERT_EQ(skrzynie.size(), 1u);
  EXPECT_EQ(skrzynie[0]->GetComponent<CzymJestem>()->Item.get(), magnes.get());
  EXPECT_FLOAT_EQ(Inv().LastPozSkrz.x, daleko->transform().position().x);

  // A point 50 or less beyond the last crate is dropped with the queue's item.
  Punkt(60 + 40);
  // The last crate stands at 60 and the new point at 100, a gap of 40. That is within 50, so no
  // crate comes, yet the item still leaves the queue and is not kept for a later point.
  Inv().AddToPowerUpSpamList(magnes);
  Inv().SprawdzListePowerUpp();
  EXPECT_TRUE(Inv().PowerUpsToSpam.empty());
  int ile = 0;
  for (auto* g : pool->spawned()) ile += g->GetComponent<CzymJestem>() ? 1 : 0;
  EXPECT_EQ(ile, 1);
}

TEST_F(Crates, TheSpaceWorldHasItsOwnCrate) {
  auto magnes = Magnes();
  magnes->IleRazy = 1;
  Inv().LastPozSkrz = {-1000, 0, 0};
  // The chosen world picks the crate's template, so it must be set before the check that spawns
  // it.
  Pd().WybranySwiat = 2;
  Punkt(60);
  Inv().AddToPowerUpSpamList(magnes);
  Inv().SprawdzListePowerUpp();
  bool kosmos = false;
  for (auto* g : eng::Pools().Get("P")->spawned()) kosmos |= g->name() == "SkrzynkaRigSpace";
  EXPECT_TRUE(kosmos);
}

}  // namespace
}  // namespace flow_test
