#include "frontend/Wynik.h"

#include <algorithm>
#include <cmath>

#include "core/FlowLinks.h"
#include "core/LevelLinks.h"
#include "core/PlayerData.h"
#include "core/ProfileLinks.h"
#include "core/RunLinks.h"
#include "frontend/WynikL.h"
#include "frontend/WynikR.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/TypeRegistry.h"
#include "platform/ui/UILabel.h"
#include "services/MyGoogleServices.h"

REGISTER_COMPONENT(Wynik);

void Wynik::Fields(eng::FieldVisitor& v) {
  v("WynikLSkr", WynikLSkr);
  v("WynikRSkr", WynikRSkr);
}

void Wynik::Methods(eng::MethodTable& t) { t.Add("ZapiszWynik", &Wynik::ZapiszWynik); }

void Wynik::Awake() {
  instance = this;
  FlowLinks::UstawWynikSkr(WynikLSkr ? &WynikLSkr->gameObject() : nullptr,
                           WynikRSkr ? &WynikRSkr->gameObject() : nullptr);
  ZapiszWynik();
  Pokaz();
}

void Wynik::OnDestroy() {
  if (instance.get() == this) instance = nullptr;
}

void Wynik::ZapiszWynik() {
  PlayerData* profil = ProfileLinks::InstDataKlas();
  if (!profil || !RunLinks::JestPlayerManager()) {
    eng::Log::Warning("Wynik: no profile or run statistics; the run is not banked");
    return;
  }
  if (RunLinks::WynikZapisany()) {
    eng::Log::Warning("Wynik: this run is banked already");
    return;
  }
  RunLinks::UstawWynikZapisany();
  PlayerData& pd = *profil;
  const int monety = RunLinks::CoinCollected();
  const int dystans = static_cast<int>(LevelLinks::Dystans());
  if (RunLinks::JestInventory()) {
    RunLinks::SetTotalCoin(pd.TotalCoin + monety);
  } else {
    pd.TotalCoin += monety;
  }
  pd.ExtToalCoin += monety;
  pd.ZebraneMozgi += RunLinks::MozgiCollected();
  const size_t swiat = static_cast<size_t>(std::max(pd.WybranySwiat, 0));
  if (swiat < pd.KeyForMachine.size()) pd.KeyForMachine[swiat] += RunLinks::ZebraneKeyForMachine();
  pd.CoinsRecord = std::max(pd.CoinsRecord, monety);
  pd.DistanceRecord = std::max(pd.DistanceRecord, dystans);
  pd.P_JumpRecord = std::max(pd.P_JumpRecord, RunLinks::PerfectJumps());
  pd.IleRazyEnd = DodajNasycajac(pd.IleRazyEnd, 1);
  ProfileLinks::SaveZmienne();
  if (MyGoogleServices::instance && MyGoogleServices::instance->isSignedIn()) {
    ProfileLinks::SendDataToCloud();
  }
}

void Wynik::Pokaz() {
  if (WynikLSkr && RunLinks::JestPlayerManager()) {
    const int dystans = static_cast<int>(LevelLinks::Dystans());
    if (WynikLSkr->Dystans) WynikLSkr->Dystans->SetText(std::to_string(dystans) + " m");
    if (WynikLSkr->Monety) WynikLSkr->Monety->SetText(std::to_string(RunLinks::CoinCollected()));
    if (WynikLSkr->Mozgi) WynikLSkr->Mozgi->SetText(std::to_string(RunLinks::MozgiCollected()));
  }
  if (WynikRSkr && WynikRSkr->TotalCoinsIle && RunLinks::JestInventory()) {
    WynikRSkr->TotalCoinsIle->SetText(std::to_string(RunLinks::TotalCoin()));
    // The coin icon moves with the label's length.
    RunLinks::SetTotalCoin(RunLinks::TotalCoin());
  }
}
