#pragma once
// The level manager: the catalogue of segments per world, the castle and tower names,
// the brain quotas, the enemy rosters with their caps and spawn checks, the boss table,
// the run composition, the choice of the next segment and the castle conquest.
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/MethodTable.h"
#include "platform/core/Object.h"
#include "platform/core/Sequence.h"

namespace eng {
class GameObject;
class Prefab;
class Transform;
}  // namespace eng

class LewelMenager : public eng::Component {
 public:
  using ListaNazw = std::vector<std::string>;
  using ListaTrans = std::vector<eng::Ref<eng::Transform>>;
  using ListaPref = std::vector<std::shared_ptr<eng::Prefab>>;
  // Boss template name and its waiting flag, kept in the order the table adds them
  // (the boss spawner starts them in that order).
  using BossyDict = std::vector<std::pair<std::string, bool>>;

  int MaxZombieOnScen = 1;  // not used
  inline static eng::Ref<LewelMenager> instance;
  int LiczbaCzastek = 1;  // hard segments of a run begun with the brain quota met
  std::vector<int> LiczbaMozgowDoZebraniaa;  // not used
  std::vector<int> NazwySwiatow;             // read only for its length
  std::vector<std::string> NazwySwiatowS;    // localisation keys of the world names
  std::vector<std::string> CiezkieRzeczyW0;  // heavy world-0 templates preloaded per run
  int LiczbaMozgDoZebrr = 500;               // brain quota of the time machine
  int IloscSwiatow = 3;
  int IloscZamkow = 6;
  int IleLatwych = 0, IleTrudnych = 0;  // not used

  // The run's composition.
  ListaNazw PolaLatwych, PolaTrudnych, PolaPoscig, PorcjaPoczatkowa;

  // The catalogue, built in code (world by world: easy, hard, boss-spawn, chase), and
  // the castle segment and tower names by castle index (editor data).
  ListaNazw LeweleLatwe_S0, LeweleTrudne_S0;
  std::string LewelSpamBosss_0;
  ListaNazw LewelePoscig_S0;
  std::vector<std::string> LeweleZamki0, ZamkiSwiat0;
  ListaNazw LeweleLatwe_S1, LeweleTrudne_S1;
  std::string LewelSpamBosss_1;
  ListaNazw LewelePoscig_S1;
  std::vector<std::string> LeweleZamki1, ZamkiSwiat1;
  ListaNazw LeweleLatwe_S2, LeweleTrudne_S2;
  std::string LewelSpamBosss_2;
  ListaNazw LewelePoscig_S2;
  std::vector<std::string> LeweleZamki2, ZamkiSwiat2;
  ListaNazw LeweleLatwe_S3, LeweleTrudne_S3;
  std::string LewelSpamBosss_3;
  ListaNazw LewelePoscig_S3;
  std::vector<std::string> LeweleZamki3, ZamkiSwiat3;

  std::vector<std::vector<std::string>> LeweleZamkowLista;
  ListaNazw LeweleDoWyboru;  // not used
  std::map<int, ListaNazw> MyDictLeweleLatwe, MyDictLeweleTrudne;
  ListaNazw MyLewelSpamBoss;
  std::map<int, ListaNazw> MyDictLewelePoscig;
  ListaNazw OstatnioWylosowane;  // the last two names handed out
  std::vector<std::vector<std::string>> NazwyZamkow;
  int ZliczanieLatwych = 0, ZliczanieTrudnych = 0, ZliczaniePoscig = 0;
  bool Poscig = false;        // the chase is on
  bool SpamujZamekT = false;  // the next segment is the conquered castle

  // Spawn points, enemies in play and the roster's templates.
  ListaTrans ListaZombSpamer, ZombiWGrzee;
  ListaPref ZombiePref;
  ListaTrans ListaScigaczSpamer, ScigaczeWGrze;
  ListaPref ScigaczePref;
  ListaTrans ListaLatajacySpamer, LatajacyWGrze;
  ListaPref LatajacyPref;

  // The percentage panel of the preload (optional).
  eng::Ref<eng::GameObject> PrelLoadSkr;
  float TempLZombienaScen = 0, TempScigaczScen = 0, maxLatajcyOnScen = 0;
  bool SpamujZamekPoZBossa = false;   // the last segment handed out is a conquered castle
  bool czyJestZarowkaWZamku = false;  // ... and its tower shows the bulb
  int ZespZPorcjiPoczatkowej = 0;     // not used
  bool zaMaloMozgowNaPoczatku = false;
  // Set while any heavy template loader runs (a count, so the first loader to finish
  // does not report all of them done).
  bool WczytujeCiezkie = false;
  bool WczytujeLewele = false;
  float PrelLoad = 0;  // preload progress 0..1
  ListaNazw TempPoolaPoscig, TempPoolaTrudne;
  BossyDict JakieBossyDict;
  // The percentage the panel shows ("0%".."100%"), also when there is no panel.
  std::string PrelLoadNapis;
  // The loading label (a PrelLoad) shows PrelLoadNapis.
  void PokazPrelLoad();

  // Catalogue and tables.
  void SetupLewels();
  // The castle segment of that world and castle; "" (and logged) when the tables lack it.
  std::string KtoryZamekFF(int SwiatTemp, int ktory) const;
  int IleMozgow(int ZebraneKlucze) const;
  static std::string SkinOfPrincess(int SwiatTemp);
  static std::string BossFolder(int Swiat);

  // Rosters and spawn checks.
  void UstalPrzeciwnikowFFF();
  void SprCzySpamZomiee();
  void SprCzySpamScigacz();
  void SprCzySpamLatajacy();
  // Index of the point to use, or 5000 for none.
  int ZnajdzNajblizszy(const ListaTrans& Lista) const;

  // Boss table and boss templates.
  void KtoryBoss();
  void WczytajBossaDoPooli();
  eng::Sequence PrzygotujBossa(std::string Nazwa, bool Oczekujacy);
  void UstalenieLeweliDoWyboruF() {}

  // Run composition and the next segment.
  void UstaleniaNaPlayGry();
  eng::Sequence WczytujLeweleDoPooli();
  void WczytajCiezkieRzDoPooli();
  std::string KtoryLewelF(int SwiatTemp, int KtoryZamek, int KtoryLewel);
  void OstatnioWylosowaneAdd(const std::string& Nazwa);
  void ZdobytyZamekk();
  void Reset();
  void ZastosujKoloryF();

  // Castle segment names are at least 4 characters long with a "Z" third.
  static bool IsCastleName(const std::string& name);

  void Fields(eng::FieldVisitor& v) override;
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  static void Methods(eng::MethodTable& t);

 private:
  eng::Sequence PierwszaKlatkaE();
  eng::Sequence WczytajCiezkiE(std::string Sciezka);
  void UstawCiezkie(int delta);
  int liczbaCiezkich_ = 0;
};
