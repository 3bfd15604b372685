/*
 * Decides what a run is made of: which segments, bosses and enemies appear, and how many. Awake
 * builds the name catalogues per world; UstaleniaNaPlayGry draws the pools of easy, hard and chase
 * names from them and starts the loading. KtoryLewelF then hands out one name per call, going from
 * easy to hard to chase, while the SprCzySpam methods fill spawn points up to caps that depend on
 * the distance. ZdobytyZamekk records a conquered castle, resets the run state and makes the next
 * KtoryLewelF call return a castle. World, castle and level are read from the profile in DataCr.
 */
#include "director/LewelMenager.h"

#include <algorithm>
#include <cmath>

#include "core/RunCounters.h"
#include "core/RunLinks.h"
#include "director/DataCr.h"
#include "director/IntMenager.h"
#include "director/MyPrefLoad.h"
#include "director/SpamWorld.h"
#include "frontend/PrelLoad.h"
#include "platform/core/Engine.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/PoolManager.h"
#include "platform/core/Random.h"
#include "platform/core/Resources.h"
#include "platform/core/RunSummary.h"
#include "platform/core/SpawnPool.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "world/GradientBackground.h"

REGISTER_COMPONENT(LewelMenager);

namespace {

using ListaNazw = LewelMenager::ListaNazw;

// "w_K_a" .. "w_K_b" appended in order.
void Zakres(ListaNazw& out, const char* prefix, int a, int b) {
  // Both ends are included: 23 to 25 gives three names, and a range with b below a gives none.
  for (int n = a; n <= b; ++n) out.push_back(std::string(prefix) + std::to_string(n));
}

bool Zawiera(const ListaNazw& list, const std::string& name) {
  return std::find(list.begin(), list.end(), name) != list.end();
}

void UsunPierwszy(ListaNazw& list, const std::string& name) {
  // Only the first match goes, so a name that is listed twice stays in once.
  auto it = std::find(list.begin(), list.end(), name);
  if (it != list.end()) list.erase(it);
}

// Draws up to `n` random names out of `copy` into `target`. The copy running dry only
// makes the result shorter.
void Losuj(ListaNazw& copy, int n, ListaNazw& target) {
  for (int i = 0; i < n && !copy.empty(); ++i) {
    // The upper bound has to be exclusive, since k is used as an index. Each drawn name leaves the
    // caller's list, so a second draw from the same list can't repeat one from the first.
    int k = eng::Random::Range(0, static_cast<int>(copy.size()));
    target.push_back(copy[static_cast<size_t>(k)]);
    copy.erase(copy.begin() + k);
  }
}

const DataCr::PlayerData* Dane() {
  // Gives null until a profile exists; every caller has to allow for that.
  if (!DataCr::instance || !DataCr::instance->InstDataKlas) return nullptr;
  return DataCr::instance->InstDataKlas.get();
}

DataCr::PlayerData* DaneRw() {
  if (!DataCr::instance || !DataCr::instance->InstDataKlas) return nullptr;
  return DataCr::instance->InstDataKlas.get();
}

int Klucze(const DataCr::PlayerData& pd, int swiat) {
  // A world without an entry counts as having no keys.
  if (swiat < 0 || swiat >= static_cast<int>(pd.KeyForMachine.size())) return 0;
  return pd.KeyForMachine[static_cast<size_t>(swiat)];
}

bool WGrze() { return IntMenager::instance && IntMenager::instance->Is(IntMenager::State::Gra); }

// Names of the segments placed right now.
const ListaNazw& Postawione() {
  // Static, so that the reference returned without a SpamWorld stays valid after the call.
  static const ListaNazw empty;
  return SpamWorld::instance ? SpamWorld::instance->ListaLeweli : empty;
}

}  // namespace

void LewelMenager::Fields(eng::FieldVisitor& v) {
  v("MaxZombieOnScen", MaxZombieOnScen);
  v("LiczbaCzastek", LiczbaCzastek);
  v("LiczbaMozgowDoZebraniaa", LiczbaMozgowDoZebraniaa);
  v("NazwySwiatow", NazwySwiatow);
  v("NazwySwiatowS", NazwySwiatowS);
  v("CiezkieRzeczyW0", CiezkieRzeczyW0);
  v("LiczbaMozgDoZebrr", LiczbaMozgDoZebrr);
  v("IloscSwiatow", IloscSwiatow);
  v("IloscZamkow", IloscZamkow);
  v("LeweleZamki0", LeweleZamki0);
  v("LeweleZamki1", LeweleZamki1);
  v("LeweleZamki2", LeweleZamki2);
  v("LeweleZamki3", LeweleZamki3);
  v("ZamkiSwiat0", ZamkiSwiat0);
  v("ZamkiSwiat1", ZamkiSwiat1);
  v("ZamkiSwiat2", ZamkiSwiat2);
  v("ZamkiSwiat3", ZamkiSwiat3);
  v("PrelLoadSkr", PrelLoadSkr);
}

void LewelMenager::Methods(eng::MethodTable& t) {
  t.Add("UstalPrzeciwnikowFFF", &LewelMenager::UstalPrzeciwnikowFFF);
  t.Add("UstaleniaNaPlayGry", &LewelMenager::UstaleniaNaPlayGry);
  t.Add("ZdobytyZamekk", &LewelMenager::ZdobytyZamekk);
  t.Add("Reset", &LewelMenager::Reset);
  t.Add("KtoryBoss", &LewelMenager::KtoryBoss);
  t.Add("SprCzySpamZomiee", &LewelMenager::SprCzySpamZomiee);
}

void LewelMenager::Awake() {
  if (PrelLoadSkr) PrelLoadSkr->SetActive(false);
  instance = this;
  // The time machine's gauge divides by the quota: a scene without one keeps the default.
  if (LiczbaMozgDoZebrr <= 0) {
    eng::Log::Warning("LewelMenager: the brain quota ", LiczbaMozgDoZebrr,
                      " is not above 0; 500 is used");
    LiczbaMozgDoZebrr = 500;
  }
  // Has to come before the maps below, because they copy the lists. A later change to
  // LeweleLatwe_S0, for one, would not reach MyDictLeweleLatwe.
  SetupLewels();
  // Two fillers that match no segment name: the history has its full length from the start and
  // blocks nothing.
  OstatnioWylosowane = {"x", "x"};
  MyDictLeweleLatwe = {
      {0, LeweleLatwe_S0}, {1, LeweleLatwe_S1}, {2, LeweleLatwe_S2}, {3, LeweleLatwe_S3}};
  MyDictLeweleTrudne = {
      {0, LeweleTrudne_S0}, {1, LeweleTrudne_S1}, {2, LeweleTrudne_S2}, {3, LeweleTrudne_S3}};
  MyDictLewelePoscig = {
      {0, LewelePoscig_S0}, {1, LewelePoscig_S1}, {2, LewelePoscig_S2}, {3, LewelePoscig_S3}};
  MyLewelSpamBoss = {LewelSpamBosss_0, LewelSpamBosss_1, LewelSpamBosss_2, LewelSpamBosss_3};
  // These come from the scene's authored fields, not from SetupLewels. The outer index is the
  // world, the inner one the castle.
  LeweleZamkowLista = {LeweleZamki0, LeweleZamki1, LeweleZamki2, LeweleZamki3};
  NazwyZamkow = {ZamkiSwiat0, ZamkiSwiat1, ZamkiSwiat2, ZamkiSwiat3};
  ListaZombSpamer.clear();
  ListaScigaczSpamer.clear();
  ScigaczeWGrze.clear();
  ListaLatajacySpamer.clear();
  LatajacyWGrze.clear();
  LatajacyPref.clear();
}

void LewelMenager::Start() { StartSequence(PierwszaKlatkaE()); }

void LewelMenager::OnDestroy() {
  // A newer manager may have taken over instance in its own Awake; that one must stay registered.
  if (instance.get() == this) instance = nullptr;
}

eng::Sequence LewelMenager::PierwszaKlatkaE() {
  ZliczanieLatwych = 0;
  ZliczanieTrudnych = 0;
  // Colours wait two frames after Start. If the background or the profile is still absent by then,
  // ZastosujKoloryF does nothing and is not tried again here.
  co_await eng::WaitFrames(2);
  ZastosujKoloryF();
}

// The order of every list is data the game relies on (the out-of-order spots too).
void LewelMenager::SetupLewels() {
  // Each list is emptied before it is filled, so a second run doesn't double the names. The gaps
  // are part of the data: 0_L_37 is absent here, which leaves 50 easy names, yet it is in the
  // chase list below.
  LeweleLatwe_S0.clear();
  Zakres(LeweleLatwe_S0, "0_L_", 0, 14);
  LeweleLatwe_S0.insert(LeweleLatwe_S0.end(), {"0_L_16", "0_L_15"});
  Zakres(LeweleLatwe_S0, "0_L_", 17, 20);
  LeweleLatwe_S0.insert(LeweleLatwe_S0.end(), {"0_L_21_G", "0_L_22_G"});
  Zakres(LeweleLatwe_S0, "0_L_", 23, 25);
  LeweleLatwe_S0.push_back("0_L_26_G");
  Zakres(LeweleLatwe_S0, "0_L_", 27, 36);
  Zakres(LeweleLatwe_S0, "0_L_", 38, 50);

  LeweleTrudne_S0.clear();
  Zakres(LeweleTrudne_S0, "0_T_", 0, 32);
  // Kept out of the chase list, whose 0_X names start at 1. WczytujLeweleDoPooli loads this
  // segment separately, and KtoryLewelF hands it out as the first one of a chase.
  LewelSpamBosss_0 = "0_X_0";

  LewelePoscig_S0.clear();
  Zakres(LewelePoscig_S0, "0_X_", 1, 3);
  Zakres(LewelePoscig_S0, "0_L_", 1, 20);
  // The chase uses other variants of these segments than the easy list, which has 0_L_21_G. The
  // names differ, so UstaleniaNaPlayGry can't carry such an easy segment over into the chase pool.
  LewelePoscig_S0.insert(LewelePoscig_S0.end(), {"0_L_21_BOSS", "0_L_22_BOSS"});
  Zakres(LewelePoscig_S0, "0_L_", 23, 25);
  LewelePoscig_S0.push_back("0_L_26_BOSS");
  Zakres(LewelePoscig_S0, "0_L_", 27, 29);
  Zakres(LewelePoscig_S0, "0_L_", 31, 35);
  Zakres(LewelePoscig_S0, "0_L_", 37, 42);
  Zakres(LewelePoscig_S0, "0_L_", 44, 50);
  Zakres(LewelePoscig_S0, "0_T_", 4, 7);
  LewelePoscig_S0.insert(LewelePoscig_S0.end(), {"0_T_13", "0_T_14", "0_T_19"});
  Zakres(LewelePoscig_S0, "0_T_", 24, 27);
  LewelePoscig_S0.insert(LewelePoscig_S0.end(), {"0_T_29", "0_T_30", "0_T_32"});

  LeweleLatwe_S1.clear();
  Zakres(LeweleLatwe_S1, "1_L_", 0, 28);
  LeweleTrudne_S1.clear();
  Zakres(LeweleTrudne_S1, "1_T_", 0, 13);
  Zakres(LeweleTrudne_S1, "1_T_", 15, 28);
  // The list decides how hard a segment counts, not the letter in its name: these L names serve as
  // hard ones, and the easy list of this world stops at 28.
  Zakres(LeweleTrudne_S1, "1_L_", 29, 40);
  LewelSpamBosss_1 = "1_X_0";
  LewelePoscig_S1.clear();
  Zakres(LewelePoscig_S1, "1_L_", 0, 8);
  Zakres(LewelePoscig_S1, "1_L_", 10, 12);
  LewelePoscig_S1.push_back("1_L_14");
  Zakres(LewelePoscig_S1, "1_L_", 16, 27);
  LewelePoscig_S1.insert(LewelePoscig_S1.end(), {"1_T_1", "1_T_2", "1_T_5", "1_T_6"});
  Zakres(LewelePoscig_S1, "1_T_", 8, 13);
  LewelePoscig_S1.insert(LewelePoscig_S1.end(),
                         {"1_T_15", "1_T_16", "1_T_19", "1_T_21", "1_T_28", "1_T_25", "1_T_27"});
  Zakres(LewelePoscig_S1, "1_L_", 29, 40);

  LeweleLatwe_S2.clear();
  Zakres(LeweleLatwe_S2, "2_L_", 0, 26);
  LeweleTrudne_S2.clear();
  Zakres(LeweleTrudne_S2, "2_T_", 0, 24);
  Zakres(LeweleTrudne_S2, "2_L_", 27, 31);
  LewelSpamBosss_2 = "1_X_0";
  LewelePoscig_S2.clear();
  LewelePoscig_S2.insert(LewelePoscig_S2.end(), {"2_L_0", "2_L_1"});
  Zakres(LewelePoscig_S2, "2_L_", 3, 5);
  Zakres(LewelePoscig_S2, "2_L_", 7, 13);
  LewelePoscig_S2.insert(LewelePoscig_S2.end(), {"2_L_15", "2_L_16"});
  Zakres(LewelePoscig_S2, "2_L_", 19, 26);
  LewelePoscig_S2.insert(LewelePoscig_S2.end(), {"2_T_0", "2_T_6", "2_T_14", "2_T_15", "2_T_17"});
  Zakres(LewelePoscig_S2, "2_T_", 22, 24);

  LeweleLatwe_S3.clear();
  Zakres(LeweleLatwe_S3, "3_L_", 0, 27);
  LeweleTrudne_S3.clear();
  Zakres(LeweleTrudne_S3, "3_T_", 0, 19);
  LewelSpamBosss_3 = "1_X_0";
  LewelePoscig_S3.clear();
  Zakres(LewelePoscig_S3, "3_L_", 0, 27);
  Zakres(LewelePoscig_S3, "3_T_", 0, 19);
}

std::string LewelMenager::KtoryZamekFF(int SwiatTemp, int ktory) const {
  // Both indexes are checked, and a failure gives an empty string. KtoryLewelF passes that on as
  // it is, so its caller can meet an empty name as well as the single blank that stands for no
  // segment.
  if (SwiatTemp < 0 || SwiatTemp >= static_cast<int>(LeweleZamkowLista.size()) || ktory < 0 ||
      ktory >= static_cast<int>(LeweleZamkowLista[SwiatTemp].size())) {
    eng::Log::Error("LewelMenager: no castle segment for world ", SwiatTemp, " castle ", ktory);
    return {};
  }
  return LeweleZamkowLista[SwiatTemp][ktory];
}

int LewelMenager::IleMozgow(int ZebraneKlucze) const {
  const DataCr::PlayerData* pd = Dane();
  bool outro = pd && pd->ByloOutro;
  // Both callers pass the castle index, 0 to 5. Castle 0 asks for 10 brains, or 20 once ByloOutro
  // is set; an index outside the range asks for 0, so the quota counts as met.
  switch (ZebraneKlucze) {
    case 0:
      return outro ? 20 : 10;
    case 1:
      return 80;
    case 2:
      return 170;
    case 3:
      return 300;
    case 4:
      return 450;
    case 5:
      return outro ? 600 : 550;
    default:
      return 0;
  }
}

std::string LewelMenager::SkinOfPrincess(int SwiatTemp) {
  switch (SwiatTemp) {
    case 0:
      return "Normal";
    case 1:
      return "WildWest";
    case 2:
      return "Kosmo";
    case 3:
      return "Egipt";
    default:
      return "";
  }
}

std::string LewelMenager::BossFolder(int Swiat) {
  // The path ends in a slash so that a boss name can be appended directly: world 2 gives
  // A_Pref/Bossowie/World2/. Any other world, including the -1 used without a profile, gives an
  // empty folder.
  if (Swiat < 0 || Swiat > 3) return "";
  return "A_Pref/Bossowie/World" + std::to_string(Swiat) + "/";
}

bool LewelMenager::IsCastleName(const std::string& name) {
  // The length is tested first, which keeps the index in range. A name like 0_Z_1 passes, while
  // 0_L_1 fails on the letter and 0_Z on its length.
  return name.size() >= 4 && name[2] == 'Z';
}

// ---------------------------------------------------------------- rosters and caps

namespace {

void DodajSzablon(LewelMenager::ListaPref& list, const std::string& path) {
  // A template that doesn't load is left out instead of being stored as null, so a roster can end
  // up shorter than its list of paths, or empty.
  if (auto p = eng::Engine::Get().resources().LoadPrefab(path)) list.push_back(std::move(p));
}

}  // namespace

void LewelMenager::UstalPrzeciwnikowFFF() {
  eng::Log::Debug("UstalPrzeciwnikowFFF");
  const DataCr::PlayerData* pd = Dane();
  if (!pd) {
    eng::Log::Warning("LewelMenager: no profile, the rosters stay as they are");
    return;
  }
  // The rosters depend on the profile's world and level, so this has to run again after either of
  // them changes, as ZdobytyZamekk does once it has raised the level.
  const int swiat = pd->WybranySwiat;
  const int level = pd->LevelZdobyty;
  if (swiat == 0) {
    ZombiePref.clear();
    DodajSzablon(ZombiePref, "A_Pref/Zombie/World0/EnZom3Cywil");
    // World 0 grows with the level. Level 1 has one walking template and one chaser, level 2
    // brings the other two walkers, level 3 adds BikeBack, and level 4 adds Helikopter.
    if (level != 1) {
      DodajSzablon(ZombiePref, "A_Pref/Zombie/World0/EPolice_Police");
      DodajSzablon(ZombiePref, "A_Pref/Zombie/World0/WozekKont");
    }
    ScigaczePref = {};
    if (level > 2) DodajSzablon(ScigaczePref, "A_Pref/Scigacze/World0/BikeBack");
    DodajSzablon(ScigaczePref, "A_Pref/Scigacze/World0/CarRunZOMBIE");
    LatajacyPref = {};
    if (level > 3) DodajSzablon(LatajacyPref, "A_Pref/Latajace/W0/Helikopter");
  }
  if (swiat == 1) {
    ZombiePref.clear();
    // The first path ends in a blank; the template is authored under exactly that name.
    for (const char* p : {"A_Pref/Zombie/World1/EnZo_Ind1 ", "A_Pref/Zombie/World1/EnZo_Ind2",
                          "A_Pref/Zombie/World1/EnZo_Ind3", "A_Pref/Zombie/World1/EnZo_Cow1",
                          "A_Pref/Zombie/World1/EnZo_Cow2", "A_Pref/Zombie/World1/EnZo_Cow3"}) {
      DodajSzablon(ZombiePref, p);
    }
    ScigaczePref.clear();
    for (const char* p : {"A_Pref/Scigacze/World1/Bizon", "A_Pref/Scigacze/World1/BizonLucznik",
                          "A_Pref/Scigacze/World1/KonCowBoy", "A_Pref/Scigacze/World1/MalyWoz"}) {
      DodajSzablon(ScigaczePref, p);
    }
  }
  eng::Log::Debug("WybranySwiat", swiat);
  if (swiat == 2) {
    ZombiePref.clear();
    // Stays empty in this world, and SprCzySpamScigacz spawns nothing from an empty roster,
    // whatever cap it works out.
    ScigaczePref.clear();
    DodajSzablon(ZombiePref, "A_Pref/Zombie/World2/EnZo_Kos1");
    DodajSzablon(ZombiePref, "A_Pref/Zombie/World2/EnZo_Kos2");
    eng::Log::Debug("WybranySwiat", swiat);
  }
  eng::Log::Debug("22222");
  if (swiat == 3) {
    eng::Log::Debug("333333333");
    ZombiePref.clear();
    ScigaczePref.clear();
    for (const char* p : {"A_Pref/Zombie/World3/ZEgipt1", "A_Pref/Zombie/World3/ZEgipt2",
                          "A_Pref/Zombie/World3/ZEgipt3"}) {
      DodajSzablon(ZombiePref, p);
    }
  }
}

namespace {

eng::SpawnPool* PulaP() {
  // Looked up at each use, so a pool that is made or removed later is noticed. Null means the
  // caller must spawn nothing.
  eng::SpawnPool* p = eng::Pools().Get("P");
  if (!p) eng::Log::Warning("LewelMenager: no pool \"P\", nothing spawned");
  return p;
}

const std::shared_ptr<eng::Prefab>& LosowySzablon(const LewelMenager::ListaPref& list) {
  // The list must not be empty, or index 0 would lie past its end; the three spawn methods test
  // for that before they call.
  return list[static_cast<size_t>(eng::Random::Range(0, static_cast<int>(list.size())))];
}

}  // namespace

void LewelMenager::SprCzySpamZomiee() {
  const DataCr::PlayerData* pd = Dane();
  if (!pd || !SpamWorld::instance) return;
  const float dystans = SpamWorld::instance->Dystans;
  switch (pd->WybranySwiat) {
    case 0:
      // The cap is a fraction and is compared with a whole count, so it works as if rounded up. At
      // distance 250 with one key it is 3.5: a fourth enemy may still come, since 3.5 is above 3,
      // but not a fifth.
      TempLZombienaScen = dystans / 100 + static_cast<float>(Klucze(*pd, 0));
      break;
    case 1:
      TempLZombienaScen = dystans / 200;
      break;
    case 2:
      TempLZombienaScen = dystans / 100 + static_cast<float>(Klucze(*pd, 2));
      break;
    case 3:
      TempLZombienaScen = dystans / 100;
      break;
    default:
      break;
  }
  TempLZombienaScen = std::clamp(TempLZombienaScen, 1.0f, 5.0f);
  // The order sets the priority, as each line overrides the ones above: level 18 lifts the cap to
  // 6, a chase brings it down to 1, and a profile with Tutorial unset allows none at all.
  if (pd->LevelZdobyty >= 18) TempLZombienaScen = 6;
  if (Poscig) TempLZombienaScen = 1;
  if (!pd->Tutorial) TempLZombienaScen = 0;

  if (TempLZombienaScen <= static_cast<float>(ZombiWGrzee.size()) || ListaZombSpamer.empty()) {
    return;
  }
  int idx = ZnajdzNajblizszy(ListaZombSpamer);
  // 5000 is the answer of ZnajdzNajblizszy for no usable point, not an index.
  if (idx == 5000) return;
  eng::Transform* punkt = ListaZombSpamer[static_cast<size_t>(idx)];
  eng::SpawnPool* pool = PulaP();
  if (pool && !ZombiePref.empty() && punkt) {
    // One to three enemies per point, each shifted sideways by up to 1.8 so that they don't stand
    // on one spot.
    const int n = eng::Random::Range(1, 4);
    // Each spawned enemy joins ZombiWGrzee as it is enabled, so the cap is re-read.
    for (int i = 0; i < n && TempLZombienaScen > static_cast<float>(ZombiWGrzee.size()); ++i) {
      eng::Vec3 p = punkt->position();
      p.x += eng::Random::Range(-1.8f, 1.8f);
      pool->Spawn(LosowySzablon(ZombiePref), p, eng::Quat::identity());
    }
  }
  // A point serves for one batch only. The index was found before the spawning, so nothing that
  // wakes up during Spawn may add to or remove from ListaZombSpamer.
  ListaZombSpamer.erase(ListaZombSpamer.begin() + idx);
}

void LewelMenager::SprCzySpamScigacz() {
  const DataCr::PlayerData* pd = Dane();
  if (!pd || !SpamWorld::instance) return;
  const float dystans = SpamWorld::instance->Dystans;
  switch (pd->WybranySwiat) {
    case 0:
      // Chasers come more slowly in world 0: distance 450 gives 1.5, which lets two of them in,
      // while worlds 1 and 2 reach the limit of 2 at distance 200. A world without a case keeps
      // the last value, which Reset sets to 0.
      TempScigaczScen = dystans / 300;
      break;
    case 1:
    case 2:
      TempScigaczScen = dystans / 100;
      break;
    default:
      break;
  }
  if (TempScigaczScen >= 2) TempScigaczScen = 2;
  // Anything below 1 becomes 0; without this even a cap of 0.1 would let the first chaser in.
  if (TempScigaczScen < 1) TempScigaczScen = 0;
  if (Poscig && TempScigaczScen > 1) TempScigaczScen = 0;

  if (TempScigaczScen > static_cast<float>(ScigaczeWGrze.size()) && !ListaScigaczSpamer.empty() &&
      !ScigaczePref.empty()) {
    int idx = ZnajdzNajblizszy(ListaScigaczSpamer);
    if (idx == 5000) return;
    eng::Transform* punkt = ListaScigaczSpamer[static_cast<size_t>(idx)];
    eng::SpawnPool* pool = PulaP();
    if (!pool || !punkt) return;
    eng::GameObject* o =
        pool->Spawn(LosowySzablon(ScigaczePref), punkt->position(), punkt->rotation());
    // Chasers are entered in the list here, by the manager, unlike the walking enemies, which join
    // theirs when they are enabled. A failed spawn adds nothing but still uses up the point.
    if (o) ScigaczeWGrze.push_back(&o->transform());
    ListaScigaczSpamer.erase(ListaScigaczSpamer.begin() + idx);
  }
}

void LewelMenager::SprCzySpamLatajacy() {
  if (!SpamWorld::instance) return;
  // The same cap for every world; which worlds have flyers depends on LatajacyPref alone. Distance
  // 150 gives 0.75 and so none, distance 300 gives 1.5 and so up to two.
  maxLatajcyOnScen = SpamWorld::instance->Dystans / 200;
  if (maxLatajcyOnScen > 2) maxLatajcyOnScen = 2;
  if (maxLatajcyOnScen < 1) maxLatajcyOnScen = 0;
  if (Poscig && maxLatajcyOnScen > 1) maxLatajcyOnScen = 0;

  if (maxLatajcyOnScen > static_cast<float>(LatajacyWGrze.size()) && !ListaLatajacySpamer.empty() &&
      !LatajacyPref.empty()) {
    int idx = ZnajdzNajblizszy(ListaLatajacySpamer);
    if (idx == 5000) return;
    eng::Transform* punkt = ListaLatajacySpamer[static_cast<size_t>(idx)];
    eng::SpawnPool* pool = PulaP();
    if (!pool || !punkt) return;
    eng::Vec3 p = punkt->position();
    p.x += eng::Random::Range(-0.8f, 0.8f);
    eng::GameObject* o = pool->Spawn(LosowySzablon(LatajacyPref), p, punkt->rotation());
    // Entered here by the manager, as with chasers, so the next call already counts this flyer.
    if (o) LatajacyWGrze.push_back(&o->transform());
    ListaLatajacySpamer.erase(ListaLatajacySpamer.begin() + idx);
  }
}

int LewelMenager::ZnajdzNajblizszy(const ListaTrans& Lista) const {
  int wynik = 5000;
  // Without the right edge of the picture no distance can be measured, so the answer is the same
  // as for an empty list.
  if (!SpamWorld::instance || !SpamWorld::instance->KrawedzObrazuR) return wynik;
  const float krawedz = SpamWorld::instance->KrawedzObrazuR->position().x;
  float najm = 0;
  for (int i = static_cast<int>(Lista.size()) - 1; i >= 0; --i) {
    eng::Transform* t = Lista[static_cast<size_t>(i)];
    if (!t) continue;  // a point destroyed with its segment
    const float x = t->position().x;
    // Points up to 20 units past the right edge are skipped, so nothing appears in view or right
    // beside it. With the edge at 100 and points at 115, 125 and 140, the one at 125 is chosen.
    if (x <= krawedz + 20) continue;
    const float d = std::fabs(x - krawedz);
    // The comparison is strict and the loop runs backwards, so of two equally near points the one
    // later in the list wins.
    if (wynik == 5000 || d < najm) {
      najm = d;
      wynik = i;
    }
  }
  return wynik;
}

// ---------------------------------------------------------------- bosses

void LewelMenager::KtoryBoss() {
  // Emptied first, so that without a profile, or in an unknown world, no boss of an earlier run is
  // left over.
  JakieBossyDict.clear();
  const DataCr::PlayerData* pd = Dane();
  if (!pd) return;
  const int swiat = pd->WybranySwiat;
  // Every table below has six rows, one per castle; the clamp keeps a stored castle number outside
  // 0 to 5 from reading past them.
  const int zamek = std::clamp(pd->Zamek, 0, 5);
  const int level = pd->LevelZdobyty;
  using Row = std::vector<std::pair<std::string, bool>>;
  // Each row lists the bosses of one castle. The flag beside a name travels through PrzygotujBossa
  // to RunLinks::UstawOczekujacegoBossa. The tables whose names end in z replace the plain ones at
  // higher levels and mostly pair two bosses.
  static const Row w0[6] = {{{"CarBoss1", false}},  {{"CarBossFORD", false}},
                            {{"CarCamper", false}}, {{"CarBigFoot", false}},
                            {{"CarSwat", false}},   {{"BossTruckDress", false}}};
  static const Row w0z[6] = {{{"CarBoss1", true}, {"BossTruck", false}},
                             {{"CarBossFORD", false}, {"CarCamper", true}},
                             {{"CarBigFoot", false}, {"BossTruck", false}},
                             {{"CarCamper", false}, {"CarSwat", false}},
                             {{"BossTruck", false}, {"CarCamper", true}},
                             {{"CarBoss1", true}, {"BossTruckDress", false}}};
  static const Row w1[6] = {{{"PowozMiniBoss", false}}, {{"BizonMetal", false}},
                            {{"Karoca_Pila", false}},   {{"BossCiuchcia", false}},
                            {{"Boss_Jajko", false}},    {{"MegaBossIdn", false}}};
  static const Row w1z[6] = {{{"Karoca_MiniBoss", true}, {"PowozMiniBoss", false}},
                             {{"BizonMetal", false}, {"Karoca_MiniBoss", true}},
                             {{"Karoca_Pila", false}, {"PowozMiniBoss", true}},
                             {{"BossCiuchcia", false}, {"Karoca_MiniBoss", true}},
                             {{"Boss_Jajko", false}, {"BizonMetal", true}},
                             {{"MegaBossIdn", false}}};
  static const Row w2[6] = {{{"HelikopterBoss", false}}, {{"MechBoss", false}},
                            {{"Car1Space", false}},      {{"miniCar1Space", false}},
                            {{"PajakBoss", false}},      {{"Car1Space_Przyczepa", false}}};
  static const Row w2z[6] = {{{"MechBoss2", false}},
                             {{"MechBoss", false}, {"miniCar1Space", true}},
                             {{"Car1Space", false}, {"miniCar1Space", true}},
                             {{"miniCar1Space", false}, {"HelikopterBoss", false}},
                             {{"PajakBoss", false}, {"HelikopterBoss", false}},
                             {{"Car1Space_Przyczepa", false}, {"HelikopterBoss", false}}};
  static const Row w3[6] = {{{"EgiptBoss1", false}},  {{"EgiptBoss2", false}},
                            {{"EgiptBoss3_", false}}, {{"EgiptBoss4", false}},
                            {{"EgiptBoss5", false}},  {{"EgiptBoss6", false}}};
  const Row* row = nullptr;
  switch (swiat) {
    case 0:
      // World 0, castle 0 at level 6 gives CarBoss1 alone with its flag false. At level 7 the same
      // castle gives CarBoss1 with the flag true, together with BossTruck.
      row = level > 6 ? &w0z[zamek] : &w0[zamek];
      break;
    case 1:
      row = level > 12 ? &w1z[zamek] : &w1[zamek];
      break;
    case 2:
      row = level > 18 ? &w2z[zamek] : &w2[zamek];
      break;
    case 3:
      row = &w3[zamek];
      break;
    default:
      break;
  }
  if (row) JakieBossyDict = *row;
  eng::Log::Debug("NazwaBosa ", JakieBossyDict.empty() ? "" : JakieBossyDict.back().first);
  eng::Log::Debug("Zamek", zamek);
  eng::Log::Debug("Swiat", swiat);
  eng::Log::Debug("LevelZdobyty", level);
  if (swiat == 0 && level > 6 && zamek == 0) eng::Log::Debug("TUTAJ");
}

void LewelMenager::WczytajBossaDoPooli() {
  KtoryBoss();
  // One sequence per boss, so the second template doesn't wait for the first to load.
  for (const auto& [name, flag] : JakieBossyDict) StartSequence(PrzygotujBossa(name, flag));
}

// The name is taken by value because the sequence goes on after the caller's loop, and its
// reference, are gone.
eng::Sequence LewelMenager::PrzygotujBossa(std::string Nazwa, bool Oczekujacy) {
  const DataCr::PlayerData* pd = Dane();
  const std::string folder = BossFolder(pd ? pd->WybranySwiat : -1);
  eng::Log::Debug("SciezkaDostepu + Nazwa- ", folder, Nazwa);
  auto req = eng::Engine::Get().resources().LoadPrefabAsync(folder + Nazwa);
  // Leaving the game also ends the wait, so a slow load can't hold the sequence; the state is then
  // tested again before the template is used.
  co_await eng::WaitUntil([&req] { return req->done || !WGrze(); });
  if (!WGrze()) co_return;
  if (!req->asset) {
    eng::Log::Warning("LewelMenager: boss template '", folder, Nazwa, "' did not load");
    co_return;
  }
  // Written to the template itself, and before the pool receives it.
  RunLinks::UstawOczekujacegoBossa(*req->asset, Oczekujacy);
  if (eng::SpawnPool* pool = PulaP()) pool->AddPrefab(req->asset, 1);
}

// ---------------------------------------------------------------- composition

void LewelMenager::UstaleniaNaPlayGry() {
  const DataCr::PlayerData* pd = Dane();
  const bool test = IntMenager::instance && IntMenager::instance->Testowanie;
  if (!test && pd) {
    const int swiat = pd->WybranySwiat;
    // Working copies, because Losuj removes what it draws and the catalogues must stay whole for
    // later runs. Testing count first avoids the empty entry that the brackets would add for an
    // unknown world.
    ListaNazw latwe = MyDictLeweleLatwe.count(swiat) ? MyDictLeweleLatwe[swiat] : ListaNazw{};
    ListaNazw trudne = MyDictLeweleTrudne.count(swiat) ? MyDictLeweleTrudne[swiat] : ListaNazw{};
    const ListaNazw poscig =
        MyDictLewelePoscig.count(swiat) ? MyDictLewelePoscig[swiat] : ListaNazw{};
    if (swiat < 0 || swiat > 3) eng::Log::Error("LewelMenager: no catalogue for world ", swiat);
    // Too few saved brains for the current castle means a longer way to the boss: 15 hard names
    // are drawn instead of LiczbaCzastek, and the flag tells WczytujLeweleDoPooli to leave the
    // bosses out for now.
    if (pd->ZebraneMozgi < IleMozgow(pd->Zamek)) {
      zaMaloMozgowNaPoczatku = true;
      PolaLatwych.clear();
      Losuj(latwe, 2, PolaLatwych);
      PolaTrudnych.clear();
      // At the first level the "hard" ones are further easy names, all different.
      Losuj(pd->LevelZdobyty == 1 ? latwe : trudne, 15, PolaTrudnych);
      // The two easy names are usable in the hard phase as well, which makes up to 17 names there.
      PolaTrudnych.insert(PolaTrudnych.end(), PolaLatwych.begin(), PolaLatwych.end());
      PolaPoscig.clear();
      // The chase first takes names that are in the hard pool already and also allowed in a chase.
      for (const std::string& n : PolaTrudnych) {
        if (Zawiera(poscig, n)) PolaPoscig.push_back(n);
      }
      if (PolaPoscig.size() <= 11) {
        // Names already in the chase would be drawn again and again; leave them out.
        ListaNazw kopia;
        for (const std::string& n : poscig) {
          if (!Zawiera(PolaPoscig, n)) kopia.push_back(n);
        }
        // Tops the chase pool up to 12: nine shared names leave three to draw. With 12 or more
        // shared names nothing is added.
        Losuj(kopia, 12 - static_cast<int>(PolaPoscig.size()), PolaPoscig);
      }
    } else {
      zaMaloMozgowNaPoczatku = false;
      PolaLatwych.clear();
      Losuj(latwe, 2, PolaLatwych);
      PolaTrudnych.clear();
      Losuj(trudne, LiczbaCzastek, PolaTrudnych);
      if (LiczbaCzastek > static_cast<int>(PolaTrudnych.size())) {
        eng::Log::Warning("LewelMenager: only ", PolaTrudnych.size(), " hard segments for ",
                          LiczbaCzastek, " asked");
      }
      PolaPoscig.clear();
      ListaNazw kopia = poscig;
      Losuj(kopia, 15, PolaPoscig);
    }
  }
  // Reached in test mode and without a profile too; the loading then works with the test list or
  // with the pools as they stand.
  StartSequence(WczytujLeweleDoPooli());
}

eng::Sequence LewelMenager::WczytujLeweleDoPooli() {
  if (!zaMaloMozgowNaPoczatku) WczytajBossaDoPooli();
  WczytajCiezkieRzDoPooli();
  // Stays set until the whole sequence is through, the boss segment included.
  WczytujeLewele = true;
  SpamWorld* sw = SpamWorld::instance;
  const bool test = IntMenager::instance && IntMenager::instance->Testowanie;
  ListaNazw doWczytania;
  if (test) {
    if (sw) doWczytania = sw->LewelStringsTest;
  } else {
    doWczytania = PolaLatwych;
    doWczytania.insert(doWczytania.end(), PolaTrudnych.begin(), PolaTrudnych.end());
    doWczytania.insert(doWczytania.end(), PolaPoscig.begin(), PolaPoscig.end());
  }
  PrelLoad = 0;

  if (sw && !sw->BiblLeweli.empty()) {
    // The names are copied first because the loop erases from BiblLeweli, and other code can
    // change the library during each wait.
    ListaNazw nazwy;
    for (const auto& [name, l] : sw->BiblLeweli) nazwy.push_back(name);
    for (const std::string& n : nazwy) {
      if (Zawiera(doWczytania, n)) {
        eng::Log::Debug("NieKasuje LEwel - ", n);
        continue;
      }
      // The world is looked up again around every wait, since it may be destroyed while the
      // sequence is suspended.
      if (!SpamWorld::instance) break;
      co_await SpamWorld::instance->UsunLewell(n);
      if (SpamWorld::instance) SpamWorld::instance->BiblLeweli.erase(n);
      // Tested after the erase, so that an early stop leaves no entry for a segment already
      // removed.
      if (!WGrze()) break;
    }
  }

  PrelLoadNapis = "0%";
  if (PrelLoadSkr) PrelLoadSkr->SetActive(true);
  PokazPrelLoad();

  const size_t n = doWczytania.size();
  for (size_t i = 0; i < n; ++i) {
    if (!SpamWorld::instance) break;
    co_await SpamWorld::instance->WczytajPuleLeweli(doWczytania[i]);
    // The share is counted from the index, so it trails by one segment. With 20 names the label
    // shows 0% after the first, 5% after the second and 95% after the last; the lines below the
    // loop set 100%. An empty list skips the loop and with it the division by zero.
    PrelLoad = static_cast<float>(i) / static_cast<float>(n);
    PrelLoadNapis = std::to_string(static_cast<int>(
                        std::ceil(100.0 * static_cast<double>(i) / static_cast<double>(n)))) +
                    "%";
    PokazPrelLoad();
    if (!WGrze()) break;
  }
  PrelLoad = 1;
  PrelLoadNapis = "100%";
  PokazPrelLoad();

  if (!test && SpamWorld::instance) {
    const DataCr::PlayerData* pd = Dane();
    const int swiat = pd ? pd->WybranySwiat : 0;
    if (swiat >= 0 && swiat < static_cast<int>(MyLewelSpamBoss.size())) {
      // Loaded on its own because the boss segment is in none of the three pools. It comes after
      // the label has reached 100%, while WczytujeLewele is still set.
      co_await SpamWorld::instance->WczytajPuleLeweli(MyLewelSpamBoss[static_cast<size_t>(swiat)]);
    }
  }
  // Early breaks out of the loops lead here too, so the flag and the loading panel don't stay on
  // when the game is left.
  WczytujeLewele = false;
  if (PrelLoadSkr) PrelLoadSkr->SetActive(false);
}

// The loading label shows the percentage written last.
void LewelMenager::PokazPrelLoad() {
  if (!PrelLoadSkr) return;
  // The leading colons are needed: inside this class the plain name PrelLoad means the progress
  // number, not the component type.
  if (auto* p = PrelLoadSkr->GetComponent<::PrelLoad>()) p->UstawTekst(PrelLoadNapis);
}

void LewelMenager::UstawCiezkie(int delta) {
  // Never drops below zero. If Reset clears the count while three loads are running, each of them
  // still reports -1 at its end, and the count stays at 0 instead of going to -3.
  liczbaCiezkich_ = std::max(0, liczbaCiezkich_ + delta);
  WczytujeCiezkie = liczbaCiezkich_ > 0;
}

void LewelMenager::WczytajCiezkieRzDoPooli() {
  const DataCr::PlayerData* pd = Dane();
  // The heavy templates belong to world 0 only; elsewhere the counter isn't touched and
  // WczytujeCiezkie stays as it is.
  if (!pd || pd->WybranySwiat != 0) return;
  for (const std::string& path : CiezkieRzeczyW0) StartSequence(WczytajCiezkiE(path));
}

eng::Sequence LewelMenager::WczytajCiezkiE(std::string Sciezka) {
  // Paired with the -1 on the last line. There must be no early co_return in between, or
  // WczytujeCiezkie would remain set.
  UstawCiezkie(+1);
  co_await eng::WaitForSeconds(0.01);
  auto req = eng::Engine::Get().resources().LoadPrefabAsync(Sciezka);
  co_await eng::WaitUntil([&req] { return req->done || !WGrze(); });
  if (WGrze() && req->asset) {
    if (eng::SpawnPool* pool = PulaP()) pool->AddPrefab(req->asset, 1);
  } else if (WGrze()) {
    eng::Log::Warning("LewelMenager: heavy template '", Sciezka, "' did not load");
  }
  UstawCiezkie(-1);
}

void LewelMenager::OstatnioWylosowaneAdd(const std::string& Nazwa) {
  // The history holds the last two names: from x, x it goes to x, A and then to A, B.
  OstatnioWylosowane.push_back(Nazwa);
  if (OstatnioWylosowane.size() > 2) OstatnioWylosowane.erase(OstatnioWylosowane.begin());
}

namespace {

// A random name of `pool` that is in neither history entry. The plain retry of the
// draw is kept for the usual case; it is bounded, and when it fails the rule is
// relaxed step by step (first the history, then the pool is widened by the caller), so
// that the choice never blocks.
std::string LosujNiePowtarzajac(const ListaNazw& pool, const ListaNazw& historia) {
  if (pool.empty()) return {};
  for (int proba = 0; proba < 32; ++proba) {
    const std::string& c =
        pool[static_cast<size_t>(eng::Random::Range(0, static_cast<int>(pool.size())))];
    if (!Zawiera(historia, c)) return c;
  }
  // Random draws alone can miss a free name, so after 32 misses the free ones are collected and
  // one is drawn from them. If the pool is just A and the history holds A, A is returned all the
  // same; only an empty pool gives an empty string.
  ListaNazw wolne;
  for (const std::string& c : pool) {
    if (!Zawiera(historia, c)) wolne.push_back(c);
  }
  const ListaNazw& z = wolne.empty() ? pool : wolne;
  return z[static_cast<size_t>(eng::Random::Range(0, static_cast<int>(z.size())))];
}

// `lista` without one occurrence of each placed name.
ListaNazw BezPostawionych(const ListaNazw& lista) {
  ListaNazw out = lista;
  for (const std::string& p : Postawione()) UsunPierwszy(out, p);
  return out;
}

}  // namespace

std::string LewelMenager::KtoryLewelF(int SwiatTemp, int KtoryZamek, int /*KtoryLewel*/) {
  // A single blank stands for no segment found. The steps below replace it, and the warning at the
  // end tests for it.
  std::string wynik = " ";
  // Set by ZdobytyZamekk and used up by one call, whether or not a castle name comes out. This
  // branch leaves the counters and the history alone.
  if (SpamujZamekT) {
    if (SpamWorld::Gracz()) {
      SpamujZamekPoZBossa = true;
      const DataCr::PlayerData* pd = Dane();
      czyJestZarowkaWZamku =
          (pd ? Klucze(*pd, SwiatTemp) : 0) + RunLinks::ZebraneKeyForMachineTemp() < 6;
      wynik = KtoryZamekFF(SwiatTemp, KtoryZamek);
    }
    SpamujZamekT = false;
    return wynik;
  }
  SpamujZamekPoZBossa = false;
  czyJestZarowkaWZamku = false;

  const DataCr::PlayerData* pd = Dane();
  const int zapisane = pd ? pd->ZebraneMozgi : 0;
  auto katalog = [this, SwiatTemp](std::map<int, ListaNazw>& m) -> const ListaNazw& {
    // An unknown world gets a lasting empty list, so the address taken by the callers below stays
    // valid and the map gains no entry.
    static const ListaNazw empty;
    auto it = m.find(SwiatTemp);
    return it == m.end() ? empty : it->second;
  };
  // Wider and wider pools, until one gives a name.
  auto wybierz = [this](std::initializer_list<const ListaNazw*> pule) {
    // LosujNiePowtarzajac gives up the history rule by itself, so the next pool is tried only when
    // the one before it is empty.
    for (const ListaNazw* p : pule) {
      std::string c = LosujNiePowtarzajac(*p, OstatnioWylosowane);
      if (!c.empty()) return c;
    }
    return std::string();
  };

  if (ZliczanieLatwych < static_cast<int>(PolaLatwych.size())) {
    wynik = PolaLatwych[static_cast<size_t>(ZliczanieLatwych)];
    // Easy names are handed out in their drawn order. One that is still standing in the world is
    // replaced by a hard one, first of those not placed, and the step counts as an easy one all
    // the same.
    if (Zawiera(Postawione(), wynik)) {
      ListaNazw wolne;
      for (const std::string& c : PolaTrudnych) {
        if (!Zawiera(Postawione(), c)) wolne.push_back(c);
      }
      std::string c = wybierz({&wolne, &PolaTrudnych, &katalog(MyDictLeweleTrudne)});
      if (!c.empty()) wynik = c;
    }
    OstatnioWylosowaneAdd(wynik);
    // Goes on until both the number of segments and the brain quota are met. With castle 1 asking
    // for 80, and 50 saved plus 20 collected, hard segments keep coming even after LiczbaCzastek
    // of them.
    ++ZliczanieLatwych;
  } else if (ZliczanieTrudnych < LiczbaCzastek ||
             zapisane + RunLinks::MozgiCollected() < IleMozgow(KtoryZamek)) {
    TempPoolaTrudne = BezPostawionych(PolaTrudnych);
    std::string c = wybierz({&TempPoolaTrudne, &PolaTrudnych, &katalog(MyDictLeweleTrudne)});
    if (!c.empty()) wynik = c;
    OstatnioWylosowaneAdd(wynik);
    ++ZliczanieTrudnych;
  } else {
    // Not a lost turn: the block below runs in the same call and already returns the first chase
    // segment.
    Poscig = true;
  }

  if (Poscig) {
    // The chase opens with the boss-spawn segment of the world; from the second call on, names
    // come from the chase pool, those not placed first.
    if (ZliczaniePoscig == 0) {
      if (SwiatTemp >= 0 && SwiatTemp < static_cast<int>(MyLewelSpamBoss.size())) {
        wynik = MyLewelSpamBoss[static_cast<size_t>(SwiatTemp)];
      }
    } else {
      TempPoolaPoscig = BezPostawionych(PolaPoscig);
      std::string c = wybierz({&TempPoolaPoscig, &PolaPoscig, &katalog(MyDictLewelePoscig)});
      if (!c.empty()) wynik = c;
    }
    OstatnioWylosowaneAdd(wynik);
    ++ZliczaniePoscig;
  }
  if (wynik == " ") eng::Log::Warning("LewelMenager: no segment to hand out in world ", SwiatTemp);
  return wynik;
}

void LewelMenager::ZdobytyZamekk() {
  DataCr::PlayerData* pd = DaneRw();
  if (!pd) {
    eng::Log::Error("LewelMenager: a castle conquered without a profile");
    return;
  }
  const int swiat = pd->WybranySwiat;
  int zamek = pd->Zamek + 1;
  // Starts again at the first castle after the last: with IloscZamkow at 6, castle 5 leads to 0.
  // The min keeps the stored number within the six boss rows.
  if (zamek > IloscZamkow - 1) zamek = 0;
  pd->Zamek = std::min(zamek, 5);

  // A world takes no more than six keys. Five in total still allow the sixth; from six on, neither
  // the key nor the castle sum of the world goes up, while the level below rises each time.
  if (Klucze(*pd, swiat) + RunLinks::ZebraneKeyForMachine() <= 5) {
    RunLinks::DodajZebraneKeyForMachine();
    if (swiat >= 0 && swiat < static_cast<int>(pd->SumaZdobytychZamkow.size())) {
      ++pd->SumaZdobytychZamkow[static_cast<size_t>(swiat)];
    }
    if (IntMenager::instance) IntMenager::instance->JestZarowkaEfekt = true;
  }
  ++pd->LevelZdobyty;
  eng::RunSummary::Add(RunCounters::Castles, 1);
  if (pd->LevelZdobyty <= 18) RunLinks::Analityka("Lewel" + std::to_string(pd->LevelZdobyty));
  RunLinks::UstawNabityZdobytyLewel();
  RunLinks::UstawLewelZdobyty(pd->LevelZdobyty);
  // Placed after the level has been raised, because the rosters are chosen by it.
  UstalPrzeciwnikowFFF();
  Reset();
  // Has to follow Reset, which clears this flag; set before it, the next KtoryLewelF call would
  // not return a castle.
  SpamujZamekT = true;
  RunLinks::PokonanaWieza();
}

void LewelMenager::Reset() {
  // Passing the negative count brings it to exactly 0 and clears WczytujeCiezkie as well.
  UstawCiezkie(-liczbaCiezkich_);
  WczytujeLewele = false;
  eng::Log::Debug("Reset LevelMenager");
  PorcjaPoczatkowa.clear();
  TempLZombienaScen = 0;
  TempScigaczScen = 0;
  maxLatajcyOnScen = 0;
  ZespZPorcjiPoczatkowej = 0;
  if (MyPrefLoad::instance) {
    MyPrefLoad::instance->SpamPooleLeweli = false;
    MyPrefLoad::instance->Ready = false;
  }
  SpamujZamekPoZBossa = false;
  czyJestZarowkaWZamku = false;
  // The counters go back to zero but the drawn pools are kept, so KtoryLewelF goes through
  // PolaLatwych from its first name again unless UstaleniaNaPlayGry draws new ones.
  ZliczanieLatwych = 0;
  ZliczanieTrudnych = 0;
  ZliczaniePoscig = 0;
  Poscig = false;
  SpamujZamekT = false;
  OstatnioWylosowane = {"x", "x"};
  // Only the manager's lists are emptied; the enemies themselves are neither destroyed nor
  // returned to the pool here.
  ZombiWGrzee.clear();
  ScigaczeWGrze.clear();
  ListaZombSpamer.clear();
  ListaScigaczSpamer.clear();
  ListaLatajacySpamer.clear();
  LatajacyWGrze.clear();
  LatajacyPref.clear();
}

void LewelMenager::ZastosujKoloryF() {
  const DataCr::PlayerData* pd = Dane();
  if (!GradientBackground::instance || !pd) return;
  // The castle comes first and the world second, the reverse of KtoryZamekFF; both are integers,
  // so a swap would still compile.
  GradientBackground::instance->ZestawKolorow(pd->Zamek, pd->WybranySwiat);
}
