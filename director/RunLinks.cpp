#include "core/RunLinks.h"

#include <algorithm>
#include <vector>

#include "director/Inventory.h"
#include "director/Master.h"
#include "director/PlayerManager.h"
#include "director/SpamPowerUp.h"
#include "opponents/BossCar.h"
#include "platform/core/Assets.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "services/Achivments.h"

namespace RunLinks {
namespace {

PlayerManager* Pm() { return PlayerManager::instance; }

// The crate points until the inventory keeps them itself.
std::vector<eng::Ref<SpamPowerUp>>& PowerUpy() {
  static std::vector<eng::Ref<SpamPowerUp>> list;
  return list;
}

}  // namespace

int MozgiCollected() { return Pm() ? Pm()->MozgiCollected : 0; }
int ZebraneKeyForMachine() { return Pm() ? Pm()->ZebraneKeyForMachine : 0; }
void DodajZebraneKeyForMachine() {
  if (Pm()) ++Pm()->ZebraneKeyForMachine;
}
int ZebraneKeyForMachineTemp() { return Pm() ? Pm()->ZebraneKeyForMachineTemp : 0; }
bool NabityZdobytyLewel() { return Pm() && Pm()->NabityZdobytyLewel; }
void UstawNabityZdobytyLewel() {
  if (Pm()) Pm()->NabityZdobytyLewel = true;
}
void UstawLewelZdobyty(int level) {
  if (Inventory::instance) Inventory::instance->LewelZdobytyT = level;
}

void ResetRunu() {
  if (!Pm()) return;
  Pm()->MozgiCollected = 0;
  Pm()->ZebraneKeyForMachine = 0;
  Pm()->ZebraneKeyForMachineTemp = 0;
  Pm()->NabityZdobytyLewel = false;
}

void UstawMozgi(int brains) {
  if (Pm()) Pm()->MozgiCollected = brains;
}
void UstawKeyForMachineTemp(int bulbs) {
  if (Pm()) Pm()->ZebraneKeyForMachineTemp = bulbs;
}

void UstawOczekujacegoBossa(eng::Prefab& boss, bool oczekujacy) {
  if (BossCar* b = boss.root() ? boss.root()->GetComponent<BossCar>() : nullptr) {
    b->Oczekujacy = oczekujacy;
  } else {
    eng::Log::Warning("boss template '", boss.path(), "' has no BossCar");
  }
}

void DodajPowerUp(SpamPowerUp& point) { PowerUpy().push_back(&point); }

void UsunPowerUp(SpamPowerUp& point) {
  auto& l = PowerUpy();
  l.erase(
      std::remove_if(l.begin(), l.end(),
                     [&point](const eng::Ref<SpamPowerUp>& r) { return !r || r.get() == &point; }),
      l.end());
}

int LiczbaPowerUp() { return static_cast<int>(PowerUpy().size()); }

bool ParlalaxaDane(int i, float& scale) {
  if (!Master::instance || i < 0 || i >= static_cast<int>(Master::instance->ParlalaxaDane.size())) {
    return false;
  }
  scale = Master::instance->ParlalaxaDane[static_cast<size_t>(i)];
  return true;
}

void Analityka(const std::string& name) { eng::Log::Debug("analytics event ", name); }

void PokonanaWieza() {
  if (Achivments::instance) Achivments::instance->PokonanaWieza();
}

bool JestPlayerManager() { return Pm() != nullptr; }
float LifeT() { return Pm() ? Pm()->LifeT : 0; }
float LifeMaxSetup() { return Pm() ? Pm()->LifeMaxSetup : 0; }
void SetLife(float value) {
  if (Pm()) Pm()->SetLife(value);
}
bool Niesmierelnyy() { return Pm() && Pm()->Niesmierelnyy; }
void UstawNiesmierelnyy(bool niesmiertelny) {
  if (Pm()) Pm()->Niesmierelnyy = niesmiertelny;
}
bool Boost() { return Pm() && Pm()->Boost; }
int CoinCollected() { return Pm() ? Pm()->CoinCollected() : 0; }
int PerfectJumps() { return Pm() ? Pm()->PerfectJumps : 0; }
bool WynikZapisany() { return Pm() && Pm()->WynikZapisany; }
void UstawWynikZapisany() {
  if (Pm()) Pm()->WynikZapisany = true;
}
void DodajZebraneKeyForMachineTemp() {
  if (Pm()) ++Pm()->ZebraneKeyForMachineTemp;
}
void PodZiemiaNaliczaj() {
  if (Pm()) Pm()->PodZiemiaNaliczaj();
}
void BossFightEfektt() {
  if (Pm()) Pm()->BossFightEfektt();
}
void ZebranieZarowki(eng::GameObject* zarowka) {
  if (Pm()) Pm()->ZebranieZarowki(zarowka);
}
void ZmianaSmokaFunkja(const std::string& sciezkaDoSmoka, eng::Vec3 poz) {
  if (Pm()) Pm()->ZmianaSmokaFunkja(sciezkaDoSmoka, poz);
}
void ResetPlayerManager() {
  if (Pm()) Pm()->Reset();
}

int LewelZdobyty() { return Inventory::instance ? Inventory::instance->LewelZdobytyT : 0; }
bool JestInventory() { return Inventory::instance.get() != nullptr; }
WeaponClass* WybranaBron() {
  return Inventory::instance ? Inventory::instance->WybranaBron.get() : nullptr;
}
void Strzelam() {
  if (Inventory::instance) Inventory::instance->Strzelam();
}
void LadujMagazunek() {
  if (Inventory::instance) Inventory::instance->LadujMagazunek();
}
void SluchajZmianyBroni(const eng::Object* owner, std::function<void(bool)> fn) {
  Inventory::JestZmiana.Add(owner, [fn = std::move(fn)](const bool& b) { fn(b); });
}
void PrzestanSluchacZmianyBroni(const eng::Object* owner) {
  Inventory::JestZmiana.RemoveAll(owner);
}
int TotalCoin() { return Inventory::instance ? Inventory::instance->TotalCoin() : 0; }
void SetTotalCoin(int coins) {
  if (Inventory::instance) Inventory::instance->SetTotalCoin(coins);
}
StoreItemsClass* WybSmokNaStale() {
  return Inventory::instance ? Inventory::instance->WybSmokNaStale.get() : nullptr;
}
void ResetInventory() {
  if (Inventory::instance) Inventory::instance->Reset();
}
void Inicjalizee() {
  if (Inventory::instance) Inventory::instance->Inicjalizee();
}

}  // namespace RunLinks
