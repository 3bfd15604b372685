/*
 * Keeps the castle tables by world and the run's counters and flags. Awake publishes the instance
 * and gathers the four per-world lists into tables, which KtoryZamekFF looks up by world and
 * castle. Start runs a short sequence that ends by painting the backdrop from the profile, while
 * Reset clears the run state and leaves the tables alone.
 */
#include "core/LewelMenager.h"

#include "core/DataCr.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Log.h"
#include "platform/core/TypeRegistry.h"
#include "world/GradientBackground.h"

REGISTER_COMPONENT(LewelMenager);

void LewelMenager::Fields(eng::FieldVisitor& v) {
  v("LiczbaCzastek", LiczbaCzastek);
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
}

void LewelMenager::Awake() {
  instance = this;
  OstatnioWylosowane = {"x", "x"};
  LeweleZamkowLista = {LeweleZamki0, LeweleZamki1, LeweleZamki2, LeweleZamki3};
  NazwyZamkow = {ZamkiSwiat0, ZamkiSwiat1, ZamkiSwiat2, ZamkiSwiat3};
}

void LewelMenager::Start() { StartSequence(PierwszaKlatkaE()); }

void LewelMenager::OnDestroy() {
  // Leaves the slot alone when another manager has taken it over.
  if (instance.get() == this) instance = nullptr;
}

eng::Sequence LewelMenager::PierwszaKlatkaE() {
  ZliczanieLatwych = 0;
  ZliczanieTrudnych = 0;
  // ZastosujKoloryF doesn't retry, so GradientBackground and DataCr must be in place once these
  // two frames have passed.
  co_await eng::WaitFrames(2);
  ZastosujKoloryF();
}

std::string LewelMenager::KtoryZamekFF(int SwiatTemp, int ktory) const {
  // The world is checked before its list is indexed, so a bad world can't read outside the table.
  // With four worlds, -1 or 4 logs an error and gives an empty name.
  if (SwiatTemp < 0 || SwiatTemp >= static_cast<int>(LeweleZamkowLista.size()) || ktory < 0 ||
      ktory >= static_cast<int>(LeweleZamkowLista[SwiatTemp].size())) {
    eng::Log::Error("LewelMenager: no castle segment for world ", SwiatTemp, " castle ", ktory);
    return {};
  }
  return LeweleZamkowLista[SwiatTemp][ktory];
}

void LewelMenager::Reset() {
  WczytujeCiezkie = false;
  WczytujeLewele = false;
  eng::Log::Info("Reset LevelMenager");
  SpamujZamekPoZBossa = false;
  czyJestZarowkaWZamku = false;
  ZliczanieLatwych = 0;
  ZliczanieTrudnych = 0;
  ZliczaniePoscig = 0;
  Poscig = false;
  SpamujZamekT = false;
  // The same pair Awake sets, so no earlier draw carries over.
  OstatnioWylosowane = {"x", "x"};
}

void LewelMenager::ZastosujKoloryF() {
  if (!GradientBackground::instance || !DataCr::instance) return;
  const auto& pd = *DataCr::instance->InstDataKlas;
  GradientBackground::instance->ZestawKolorow(pd.Zamek, pd.WybranySwiat);
}
