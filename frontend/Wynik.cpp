#include "frontend/Wynik.h"

#include <algorithm>
#include <cmath>

#include "core/FlowLinks.h"
#include "director/DataCr.h"
#include "director/Inventory.h"
#include "director/PlayerManager.h"
#include "director/SpamWorld.h"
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
  DataCr* data = DataCr::instance;
  PlayerManager* pm = PlayerManager::instance;
  if (!data || !data->InstDataKlas || !pm) {
    eng::Log::Warning("Wynik: no profile or run statistics; the run is not banked");
    return;
  }
  if (pm->WynikZapisany) {
    eng::Log::Warning("Wynik: this run is banked already");
    return;
  }
  pm->WynikZapisany = true;
  DataCr::PlayerData& pd = *data->InstDataKlas;
  const int monety = pm->CoinCollected();
  const int dystans = SpamWorld::instance ? static_cast<int>(SpamWorld::instance->Dystans) : 0;
  if (Inventory* inv = Inventory::instance) {
    inv->SetTotalCoin(pd.TotalCoin + monety);
  } else {
    pd.TotalCoin += monety;
  }
  pd.ExtToalCoin += monety;
  pd.ZebraneMozgi += pm->MozgiCollected;
  const size_t swiat = static_cast<size_t>(std::max(pd.WybranySwiat, 0));
  if (swiat < pd.KeyForMachine.size()) pd.KeyForMachine[swiat] += pm->ZebraneKeyForMachine;
  pd.CoinsRecord = std::max(pd.CoinsRecord, monety);
  pd.DistanceRecord = std::max(pd.DistanceRecord, dystans);
  pd.P_JumpRecord = std::max(pd.P_JumpRecord, pm->PerfectJumps);
  pd.IleRazyEnd = DodajNasycajac(pd.IleRazyEnd, 1);
  data->SaveZmienne();
  if (MyGoogleServices::instance && MyGoogleServices::instance->isSignedIn()) {
    data->SendDataToCloud();
  }
}

void Wynik::Pokaz() {
  PlayerManager* pm = PlayerManager::instance;
  if (WynikLSkr && pm) {
    const int dystans = SpamWorld::instance ? static_cast<int>(SpamWorld::instance->Dystans) : 0;
    if (WynikLSkr->Dystans) WynikLSkr->Dystans->SetText(std::to_string(dystans) + " m");
    if (WynikLSkr->Monety) WynikLSkr->Monety->SetText(std::to_string(pm->CoinCollected()));
    if (WynikLSkr->Mozgi) WynikLSkr->Mozgi->SetText(std::to_string(pm->MozgiCollected));
  }
  if (WynikRSkr && WynikRSkr->TotalCoinsIle && Inventory::instance) {
    WynikRSkr->TotalCoinsIle->SetText(std::to_string(Inventory::instance->TotalCoin()));
    // The coin icon moves with the label's length.
    Inventory::instance->SetTotalCoin(Inventory::instance->TotalCoin());
  }
}
