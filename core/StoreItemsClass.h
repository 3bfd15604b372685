#pragma once
// One item of the store. The asset is shared: the run-time counters at the end change
// on the one instance everybody holds.
#include <string>
#include <vector>

#include "core/AudioEvent.h"
#include "platform/core/Assets.h"

class StoreItemsClass : public eng::DataAsset {
 public:
  enum class Rodzaj : int32_t {
    SingleUse = 0,  // bought once and used up, such as the revive
    Unlockable = 1,
    UpgradeItems = 2,  // bought in levels; owned above level 0; the source of crates
    SmokiNaStale = 3,  // a permanent dragon
    WyborSwiatow = 4,  // a world
  };

  std::string NazwaPomocDlaM;  // pickup kind, e.g. "Medal", "Gun6"
  Rodzaj JakiRdzaj = Rodzaj::SingleUse;
  int id = 0;  // index into the profile's 50-element lists of its kind
  int WymagLewelExp = 0;
  std::string Title;  // localisation keys
  std::string Opis;
  int TitleId = 0;
  int OpisId = 0;
  std::string ImageName;
  bool ImageMove = true;
  int CenaDoWyswietlenia = 0;  // run-time: the price the store shows now
  int PoziomUpgrade = 0;       // run-time: the level owned, set at run start
  std::vector<int> PriceUpgrade;
  std::vector<int> PriceUpgradeAndr;
  eng::TemplateRef PrefGun;
  bool JestemSmokiem = false;
  std::string SciezkaDoDragona;
  float OdpNaLawe = 0.15f;
  std::string NazwaPowerUpToSpam;
  eng::AssetRef<AudioEvent> DzwiekZebrania;
  std::vector<int> IleRazyWystapi;  // crates per run by owned level - 1
  int PoiluMetrach = 0;
  int CoIleMetrow = 0;
  int IleRazy = 0;  // run-time: crates left in this run

  void Fields(eng::FieldVisitor& v) override;
};
