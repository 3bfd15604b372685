#pragma once
// A results screen for a run with chosen numbers, made by the flow's run end from the
// main menu, and the side panels it plays on.
#include <gtest/gtest.h>

#include "director/LewelMenager.h"
#include "director/PlayerManager.h"
#include "frontend/Wynik.h"
#include "frontend/WynikL.h"
#include "frontend/WynikR.h"
#include "services/MyGoogleServices.h"
#include "services/MyIronSource.h"
#include "tests/director/FlowFixture.h"

namespace flow_test {

inline PlayerManager& Pm() { return *PlayerManager::instance; }
inline DataCr::PlayerData& Pd() { return *DataCr::instance->InstDataKlas; }
inline WynikL& PanelL() { return *Flow().WynikLSkr->GetComponent<WynikL>(); }
inline WynikR& PanelR() { return *Flow().WynikRSkr->GetComponent<WynikR>(); }
inline Wynik& Ekran() { return *Wynik::instance; }

struct Bieg {
  int monety = 0;
  int mozgi = 0;
  int skoki = 0;
  int zarowki = 0;
};

class Results : public MenuFlow {
 protected:
  void SetUp() override {
    MenuFlow::SetUp();
    // No one-time windows unless a test asks for them.
    Pd().AskReview = true;
    Pd().Tutorial1 = true;
    Pd().Tutorial2 = true;
  }
  void TearDown() override {
    MyGoogleServices::TestSignedIn = false;
    MyIronSource::TestVideoReady = false;
    MenuFlow::TearDown();
  }
  // The run ends with these numbers; true once its results screen is up.
  bool Koniec(Bieg b) {
    Pm().SetCoinCollected(b.monety);
    Pm().MozgiCollected = b.mozgi;
    Pm().PerfectJumps = b.skoki;
    Pm().ZebraneKeyForMachine = b.zarowki;
    Pm().WynikZapisany = false;
    if (Flow().WynikZespanowany) eng::Destroy(Flow().WynikZespanowany.get());
    engine.RunFrames(1);
    Flow().SetMyState(State::KoniecGry);
    return RunUntil(
        engine, [] { return static_cast<bool>(Wynik::instance); }, 400);
  }
  void Sekundy(double s) { engine.RunFrames(static_cast<int>(s * 60 + 0.5)); }
  int Quota() const { return LewelMenager::instance->LiczbaMozgDoZebrr; }
};

}  // namespace flow_test
