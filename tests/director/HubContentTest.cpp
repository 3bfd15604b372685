// Every sound, sound event, store item, gun and colour set the hub, the audio manager
// and the opponents can ask for exists, loads, and keeps the rules the code relies on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/AudioEvent.h"
#include "core/KoloryBgClass.h"
#include "core/StoreItemsClass.h"
#include "core/WeaponClass.h"
#include "director/Inventory.h"
#include "director/Master.h"
#include "director/PlayerManager.h"
#include "opponents/Animal.h"
#include "opponents/BossCar.h"
#include "opponents/EnemyLife.h"
#include "opponents/EnemyPojazd.h"
#include "opponents/Life_Rozne.h"
#include "opponents/LotPtaka.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"

namespace {

namespace fs = std::filesystem;

// Loads the data assets and sounds the game ships and checks them against the counts, ids, names
// and ranges other code depends on. The fixture supplies an engine and two helpers: one turns a
// resource folder into a list of loadable paths, the other loads a clip and measures its loudness.
// Some tests walk a folder, so an asset added there is checked without touching the test, while
// others hold fixed lists of names or fields. Inside the loops an asset that fails to load ends
// the test, because the following lines dereference it; the other checks carry on and report each
// failure with its path.
class HubContent : public ::testing::Test {
 protected:
  // Resource paths of every data asset in a folder under assets/resources.
  std::vector<std::string> AssetsIn(const std::string& folder) {
    // The result holds resource paths without extension: a file x.json in Data/Guns becomes
    // "Data/Guns/x". Subfolders are not searched, and a folder that does not exist throws, which
    // fails the test.
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(engine.assetsDir() / "resources" / folder)) {
      if (e.path().extension() == ".json") out.push_back(folder + "/" + e.path().stem().string());
    }
    // Directory iteration has no guaranteed order. The gun test skips the first entry by position,
    // so it needs the paths in name order.
    std::sort(out.begin(), out.end());
    return out;
  }
  // Made, and audible: a sound that renders to silence is a broken file too.
  bool Sound(const std::string& name) {
    auto clip = eng::AudioSystem::Get().LoadClip(name);
    if (!clip || clip->Length() <= 0) return false;
    float peak = 0;
    for (float v : clip->Samples()) peak = std::max(peak, std::fabs(v));
    // The peak is the largest absolute sample, so a clip swinging between -0.3 and 0.1 has peak
    // 0.3 and passes. One that stays within 0.015 counts as silent, and one that goes beyond full
    // scale at 1.0 fails as well.
    return peak > 0.02f && peak <= 1.0f;
  }
  eng::Engine engine;
};

TEST_F(HubContent, EverySoundTheGameNamesIsMade) {
  // Kept by hand: a sound newly played by name has to be added here to be covered. Spaces and the
  // folder prefix are part of the name.
  const char* names[] = {
      // played by name
      "hit", "Splash", "imp_r_4", "whoossmall2", "whoos_small", "whoosh", "WHOOSH_", "WHOOSH_2",
      "EXPL1", "explo2", "Exp2", "ROBOTIC_T", "RELOAD", "bubble_effect_04", "collect_item_05",
      "collect_item_08", "collect_item_11", "collect_item_12", "collect_item_13", "collect_item_15",
      "collect_item_19", "AUDIENCE_Claps_", "door_open1", "DOOR_Close", "zarowkaBOm", "Cash",
      "errorSound", "gui_020", "ICE_SKATING", "SPACE_WARP_", "SPACE_W2", "shield_recharge",
      "shield_up_001", "beep_zap_fun_03", "mechanical_001", "happy_collect_01", "Shot_Shel",
      "opona2", "Car_Door",
      // jingles and music
      "Incepction", "0_Victory Fanfare", "0_Victory Ivo Marlan", "0_The sound of loss",
      "Muzyka/Halloween_Night", "Muzyka/Halloween Twist", "Muzyka/Battle"};
  for (const char* n : names) EXPECT_TRUE(Sound(n)) << n;
}

TEST_F(HubContent, EverySoundEventPicksAmongSoundsThatExist) {
  auto events = AssetsIn("Data/Sounds");
  // Without this an empty folder would pass, since the loop below would have nothing to check.
  ASSERT_FALSE(events.empty());
  for (const auto& path : events) {
    auto e = engine.resources().Load<SimpleAudioEvent>(path);
    ASSERT_TRUE(e) << path;
    EXPECT_FALSE(e->clips.empty()) << path;
    // Equal ends are allowed and give a fixed pitch; a range such as 1.1 to 0.9 fails.
    EXPECT_LE(e->pitch.minValue, e->pitch.maxValue) << path;
    EXPECT_GT(e->pitch.minValue, 0) << path;
    for (const auto& c : e->clips) EXPECT_TRUE(Sound(c)) << path << ": " << c;
  }
}

TEST_F(HubContent, EveryDefaultReferenceOfTheHubAndTheOpponentsLoads) {
  // One object can carry all these components because no frame is run: only the references they
  // hold right after being added are read.
  eng::GameObject* o = eng::CreateGameObject("all");
  Master* m = o->AddComponent<Master>();
  PlayerManager* pm = o->AddComponent<PlayerManager>();
  Inventory* inv = o->AddComponent<Inventory>();
  // Each reference is reduced to a bool under its label, so that a failure names the field.
  // Building the map also adds the opponent components to the object.
  std::map<std::string, bool> refs = {
      {"ExploAudio", bool(m->ExploAudio)},
      {"AudioWWiezy", bool(m->AudioWWiezy)},
      {"AudioGround", bool(m->AudioGround)},
      {"AudioMetal", bool(m->AudioMetal)},
      {"AudioKsiezAtak", bool(m->AudioKsiezAtak)},
      {"AudioZombiSmiech", bool(m->AudioZombiSmiech)},
      {"EnemyRyk", bool(m->EnemyRyk)},
      {"ZombiJump", bool(m->ZombiJump)},
      {"AudioBrick", bool(m->AudioBrick)},
      {"AudioZombieAtak", bool(m->AudioZombieAtak)},
      {"AudioFryy", bool(m->AudioFryy)},
      {"AudioMetalImpakt", bool(m->AudioMetalImpakt)},
      {"DodanieCoinBustu", bool(pm->DodanieCoinBustu)},
      {"WybSmokNaStale", bool(inv->WybSmokNaStale)},
      {"EnemyLife.AudioDeth", bool(o->AddComponent<EnemyLife>()->AudioDeth)},
      {"Animal.AudioRyk", bool(o->AddComponent<Animal>()->AudioRyk)},
      {"EnemyPojazd.ExploSound", bool(o->AddComponent<EnemyPojazd>()->ExploSound)},
      {"Life_Rozne.DethSound", bool(o->AddComponent<Life_Rozne>()->DethSound)},
      {"LotPtaka.AudioBid", bool(o->AddComponent<LotPtaka>()->AudioBid)},
      {"BossCar.AudioDeth", bool(o->AddComponent<BossCar>()->AudioDeth)},
  };
  for (const auto& [name, ok] : refs) EXPECT_TRUE(ok) << name;
  // Finds the Animal that was added while the map above was filled, so this line has to stay after
  // it.
  EXPECT_TRUE(o->GetComponent<Animal>()->AudioHurt);
  for (const auto& d : inv->ListaSmokowNaStale) EXPECT_TRUE(d) << d.path();
  ASSERT_EQ(m->Weapons.size(), 8u);
  for (const auto& w : m->Weapons) EXPECT_TRUE(w) << w.path();
  EXPECT_TRUE(engine.resources().LoadPrefab("Pref/Blyskwaica"));
}

TEST_F(HubContent, StoreItemsKeepTheIdsAndPriceListsTheCodeReliesOn) {
  using R = StoreItemsClass::Rodzaj;
  // Ids are unique only within a kind: UpgradeItems 0 and SmokiNaStale 0 are both required below.
  // The emplace fails on a repeated pair, which is how duplicates are noticed.
  std::map<std::pair<R, int>, std::shared_ptr<StoreItemsClass>> byId;
  for (const auto& path : AssetsIn("Data/Items")) {
    auto it = engine.resources().Load<StoreItemsClass>(path);
    ASSERT_TRUE(it) << path;
    EXPECT_TRUE(byId.emplace(std::make_pair(it->JakiRdzaj, it->id), it).second)
        << path << ": a second item of that kind and id";
    EXPECT_NE(it->JakiRdzaj, R::Unlockable) << path << ": an unlockable takes coins for nothing";
    EXPECT_FALSE(it->Title.empty()) << path;
    size_t prices = it->PriceUpgradeAndr.size();
    // An upgrade needs exactly 7 prices and 6 IleRazyWystapi entries, so adding a level means
    // changing both lists and these numbers. The other kinds only have a minimum.
    switch (it->JakiRdzaj) {
      case R::SingleUse:
        EXPECT_GE(prices, 1u) << path;
        break;
      case R::UpgradeItems:
        EXPECT_EQ(prices, 7u) << path;
        EXPECT_EQ(it->IleRazyWystapi.size(), 6u) << path;
        EXPECT_FALSE(it->NazwaPowerUpToSpam.empty()) << path;
        EXPECT_TRUE(it->DzwiekZebrania) << path;
        break;
      case R::SmokiNaStale:
        EXPECT_GE(prices, 10u) << path;
        EXPECT_FALSE(it->SciezkaDoDragona.empty()) << path;
        break;
      case R::WyborSwiatow:
        EXPECT_GE(prices, 2u) << path;
        break;
      default:
        break;
    }
    EXPECT_LT(it->id, 50) << path;
  }
  // Looks before indexing because operator[] would insert a null item for a missing key, and the
  // loop over byId further down dereferences every entry.
  auto get = [&](R k, int id) { return byId.count({k, id}) ? byId[{k, id}] : nullptr; };
  ASSERT_TRUE(get(R::SingleUse, 1));
  ASSERT_TRUE(get(R::UpgradeItems, 0));
  EXPECT_EQ(get(R::UpgradeItems, 0)->NazwaPomocDlaM, "ExtraLife");
  // Ids 2 to 8 are the same range the gun test allows for IdGun. Comparing rfind with 0 tests for
  // a prefix: "Gun6" passes, a name with "Gun" further in does not.
  for (int id = 2; id <= 8; ++id) {
    ASSERT_TRUE(get(R::UpgradeItems, id)) << id;
    EXPECT_EQ(get(R::UpgradeItems, id)->NazwaPomocDlaM.rfind("Gun", 0), 0u) << id;
  }
  EXPECT_EQ(get(R::UpgradeItems, 7)->NazwaPomocDlaM, "Gun6");
  for (int id : {11, 12, 13})
    EXPECT_TRUE(get(R::UpgradeItems, id) && get(R::UpgradeItems, id)->JestemSmokiem) << id;
  EXPECT_EQ(get(R::UpgradeItems, 13)->SciezkaDoDragona, "Dragons/Godzilla");
  ASSERT_TRUE(get(R::UpgradeItems, 18));
  EXPECT_EQ(get(R::UpgradeItems, 18)->NazwaPomocDlaM, "Medal");
  std::set<std::string> kinds;
  // These three are looked up by name alone, so their kind and id may change freely.
  for (const auto& [k, it] : byId) kinds.insert(it->NazwaPomocDlaM);
  for (const char* k : {"Magnes", "Bubble", "20_Coins"}) EXPECT_TRUE(kinds.count(k)) << k;
  for (int id = 0; id <= 2; ++id) EXPECT_TRUE(get(R::SmokiNaStale, id)) << id;
  for (int id = 0; id <= 3; ++id) EXPECT_TRUE(get(R::WyborSwiatow, id)) << id;
}

TEST_F(HubContent, GunsAfterThePlaceholderAreOwnedGunItemsWithAmmunition) {
  auto guns = AssetsIn("Data/Guns");
  ASSERT_EQ(guns.size(), 8u);
  std::set<int> ids;
  // Index 0 is the placeholder, which must therefore sort first by file name. The remaining seven
  // guns need distinct ids between 2 and 8, seven values in all, so each id is used exactly once.
  for (size_t i = 1; i < guns.size(); ++i) {
    auto g = engine.resources().Load<WeaponClass>(guns[i]);
    ASSERT_TRUE(g) << guns[i];
    EXPECT_TRUE(ids.insert(g->IdGun).second) << guns[i];
    EXPECT_GE(g->IdGun, 2) << guns[i];
    EXPECT_LE(g->IdGun, 8) << guns[i];
    EXPECT_GT(g->AmmoTemp, 0) << guns[i];
    EXPECT_GT(g->FireRateTemp, 0) << guns[i];
    EXPECT_GT(g->Czestotliwosc, 0) << guns[i];
    // An empty AudioFire list passes; only the clips that are named must be audible.
    for (const auto& c : g->AudioFire) EXPECT_TRUE(Sound(c)) << guns[i] << ": " << c;
  }
}

TEST_F(HubContent, ColourSetsHoldEveryColourTheThemeReads) {
  auto sets = AssetsIn("Data/Kolory");
  // Four times of day by four worlds make 16, and the thunder pair brings it to 18.
  EXPECT_EQ(sets.size(), 18u) << "four times of day for four worlds, and the thunder pair";
  for (const auto& path : sets) {
    auto k = engine.resources().Load<KoloryBgClass>(path);
    ASSERT_TRUE(k) << path;
    // These are minimum sizes: longer lists pass, shorter ones would leave an index the theme
    // reads without a colour.
    EXPECT_GE(k->NieboGradient.size(), 4u) << path;
    EXPECT_GE(k->KolorPlanow.size(), 4u) << path;
    EXPECT_GE(k->KolorChmur.size(), 4u) << path;
    EXPECT_GE(k->BlikLightAndShadow.size(), 2u) << path;
    EXPECT_GE(k->OknoWhiteAndGlow.size(), 2u) << path;
    EXPECT_GE(k->OknaWtle.size(), 2u) << path;
    EXPECT_GE(k->TerenKolor.size(), 2u) << path;
  }
}

}  // namespace
