#pragma once
// The level streamer: keeps the screen-edge markers, measures the distance run, loads
// the next segment when the world's end is less than 100 units ahead of the dragon,
// hides the segments left behind, and clears the world at the end of a run. It owns the
// segment library (loaded segments parked for reuse), the menu castle and the castles
// reached during runs.
#include <map>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/MethodTable.h"
#include "platform/core/Object.h"
#include "platform/core/Sequence.h"

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

class Lewel;

class SpamWorld : public eng::Component {
 public:
  bool Testey = false;                   // the next segment comes from LewelStringsTest
  std::vector<std::string> DragonsName;  // not used
  inline static eng::Ref<SpamWorld> instance;
  std::vector<std::string> LewelStringsTest;
  eng::Ref<eng::GameObject> PlanSpam4, SpamBudObj;  // not used
  eng::Ref<eng::Transform> PozKamery;
  eng::Ref<eng::Transform> KrawedzObrazuR, KrawedzObrazuL;  // screen-edge markers
  float PozX = 0;                                           // not used
  std::vector<std::string> ListaLeweli;                     // placed library segments, oldest first
  std::vector<std::string> LeweleNieZamki;                  // stray segment scenes to unload once
  std::vector<std::string> LeweleZamki;                     // stray castle scenes to unload once
  std::vector<eng::Ref<Lewel>> LewelZamekMenu;
  std::vector<eng::Ref<Lewel>> LewelZamekBossa;
  std::vector<float> ListaPozXStart;  // end x of each placed segment, oldest first
  std::vector<eng::Ref<Lewel>> ListaLewSkr;
  std::vector<eng::Ref<Lewel>> LewelSkrRecykl;
  eng::Vec3 PozOfEnd;
  eng::Vec3 PozStart{-50, 0, 0};
  int id = 0;
  bool Wczytuje = false;
  bool Stop = false;
  std::vector<eng::Ref<eng::Transform>> ListaCarScigaczy;
  bool WczytujZlewej = false;
  bool TrybMenu = false;  // the next castle segment to arrive is the menu backdrop
  float Dystans = 0;
  float StartPozX = 0;
  std::vector<eng::Ref<Lewel>> PoolaWczytLeweliL;  // not used
  std::map<std::string, eng::Ref<Lewel>> BiblLeweli;
  std::string WczytywanyLewelName;

  // Counters for the run summary and the checks.
  int PostawioneSegmenty = 0;
  int UsunieteSegmenty = 0;

  // The transform of the dragon of the run, or null when there is none.
  static eng::Transform* Gracz();

  eng::Sequence MojUpdateE();
  void WczytahLewelF();
  eng::Sequence WczytajLewel(std::string Nazwa);
  eng::Sequence WczytajPuleLeweli(std::string NameScena);
  // Loads a castle segment beside the main scene as the menu backdrop; it places
  // itself at PozOfEnd while it loads.
  eng::Sequence WczytajLewelZamekwMenu(std::string Nazwa);
  // A castle segment arriving in menu mode replaces the menu castle.
  eng::Sequence DodajLewelZamek(eng::Ref<Lewel> LewelSkr);
  eng::Sequence UsunLeweleZamekMenu();
  eng::Sequence UsunLeweleZamekBosa();
  eng::Sequence UsunLewell(std::string Nazwa);
  eng::Sequence WczytajLewelZLewejMenu(std::string Nazwa);
  eng::Sequence KasujLewel();
  eng::Sequence KasujLewelTestMode();
  void KasujWszystkieTereny();
  void KasujBledneSceny();
  void KasujBledneScenyZamki();
  void Reset();
  // Releases what nothing uses any more, after 2 s (0.2 s for the quick one).
  eng::Sequence WczyscPamiec();
  eng::Sequence WczyscPamiecSzybko();
  eng::Sequence TestE();
  void KasujTest();

  void Fields(eng::FieldVisitor& v) override;
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  static void Methods(eng::MethodTable& t);

 private:
  static void UnloadListed(std::vector<std::string>& names, const char* logLine);
  static std::vector<std::string> ScenNames(const std::vector<eng::Ref<Lewel>>& list);
  // One after another, each waited for.
  eng::Sequence UsunSceny(std::vector<std::string> names);
  void UstawKrawedzie();
  void ZdejmijNajstarszy(bool doRecyklingu);
};
