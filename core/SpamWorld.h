#pragma once
// The level streamer: loads the segment ahead of the dragon, hides the ones left
// behind, keeps the screen-edge markers and clears the world at the end of a run.
//
// For now: the menu castle (loaded beside the main scene, where it places itself),
// the world end it is placed at, the stray-scene lists and the run reset. The
// segment library and streaming during a run come with the run.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Sequence.h"

class Lewel;

class SpamWorld : public eng::Component {
 public:
  inline static eng::Ref<SpamWorld> instance;

  bool Testey = false;
  std::vector<std::string> LewelStringsTest;
  std::vector<std::string> LeweleNieZamki;  // stray segment scenes to unload once
  std::vector<std::string> LeweleZamki;     // stray castle scenes to unload once
  std::vector<eng::Ref<Lewel>> LewelZamekMenu;
  std::vector<eng::Ref<Lewel>> LewelZamekBossa;
  std::vector<std::string> ListaLeweli;
  std::vector<float> ListaPozXStart;
  std::vector<eng::Ref<Lewel>> ListaLewSkr;
  eng::Vec3 PozOfEnd;
  eng::Vec3 PozStart{-50, 0, 0};
  bool Wczytuje = false;
  bool Stop = false;
  bool WczytujZlewej = false;
  bool TrybMenu = false;  // the next castle segment to arrive is the menu backdrop
  float Dystans = 0;
  float StartPozX = 0;

  // Loads a castle segment beside the main scene as the menu backdrop; it places
  // itself at PozOfEnd while it loads.
  eng::Sequence WczytajLewelZamekwMenu(std::string Nazwa);
  // A castle segment arriving in menu mode replaces the menu castle.
  eng::Sequence DodajLewelZamek(eng::Ref<Lewel> LewelSkr);
  eng::Sequence UsunLeweleZamekMenu();
  eng::Sequence UsunLeweleZamekBosa();
  void KasujWszystkieTereny();
  void KasujBledneSceny();
  void KasujBledneScenyZamki();
  void Reset();
  // Releases what nothing uses any more, after 2 s (0.2 s for the quick one).
  eng::Sequence WczyscPamiec();
  eng::Sequence WczyscPamiecSzybko();

  void Fields(eng::FieldVisitor& v) override;
  void Awake() override;
  void OnDestroy() override;

 private:
  static void UnloadListed(std::vector<std::string>& names, const char* logLine);
  static std::vector<std::string> ScenNames(const std::vector<eng::Ref<Lewel>>& list);
  // One after another, each waited for.
  eng::Sequence UsunSceny(std::vector<std::string> names);
};
