#pragma once
// The level manager: the catalogue of segments per world, the castle and tower names,
// the brain quotas, the rosters and the boss table, and the run composition.
//
// For now: the castle names the menu loads, the per-run reset and the colour-theme
// hand-off. The catalogue, rosters and composition come with the run.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

class LewelMenager : public eng::Component {
 public:
  inline static eng::Ref<LewelMenager> instance;

  int LiczbaCzastek = 1;
  std::vector<int> NazwySwiatow;           // read only for its length
  std::vector<std::string> NazwySwiatowS;  // localisation keys of the world names
  std::vector<std::string> CiezkieRzeczyW0;
  int LiczbaMozgDoZebrr = 500;
  int IloscSwiatow = 3;
  int IloscZamkow = 6;

  // Castle segment scene names and tower template names, by castle index.
  std::vector<std::string> LeweleZamki0, LeweleZamki1, LeweleZamki2, LeweleZamki3;
  std::vector<std::string> ZamkiSwiat0, ZamkiSwiat1, ZamkiSwiat2, ZamkiSwiat3;
  std::vector<std::vector<std::string>> LeweleZamkowLista;
  std::vector<std::vector<std::string>> NazwyZamkow;

  std::vector<std::string> OstatnioWylosowane;
  int ZliczanieLatwych = 0, ZliczanieTrudnych = 0, ZliczaniePoscig = 0;
  bool Poscig = false;
  bool SpamujZamekT = false;
  bool SpamujZamekPoZBossa = false;
  bool czyJestZarowkaWZamku = false;
  bool WczytujeCiezkie = false;
  bool WczytujeLewele = false;

  // The castle segment of that world and castle; "" (and logged) when the tables lack it.
  std::string KtoryZamekFF(int SwiatTemp, int ktory) const;
  void Reset();
  // The colour theme of the saved castle and world.
  void ZastosujKoloryF();

  void Fields(eng::FieldVisitor& v) override;
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  eng::Sequence PierwszaKlatkaE();
};
