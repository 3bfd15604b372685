/*
 * Lets other code read and change the state of a run through free functions, without including the
 * director's classes. Most calls look up the current PlayerManager or Inventory anew and pass the
 * request on; when that object is absent, the getters answer zero, false or null and the setters
 * do nothing. Two lists live here instead: the crate points, mirrored into the inventory, and the
 * latest analytics lines. Some setters write a field directly while others go through a method
 * that does more, so one kind cannot simply replace the other.
 */
#include "core/RunLinks.h"

#include <algorithm>
#include <vector>

#include "core/RunCounters.h"
#include "director/Inventory.h"
#include "director/Master.h"
#include "director/PlayerManager.h"
#include "director/SpamPowerUp.h"
#include "opponents/BossCar.h"
#include "platform/core/Assets.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/RunSummary.h"
#include "platform/core/Transform.h"
#include "platform/ui/UILabel.h"
#include "player/ComboJumpWin.h"
#include "services/Achivments.h"

namespace RunLinks {
namespace {

PlayerManager* Pm() { return PlayerManager::instance; }

// The crate points until the inventory keeps them itself.
std::vector<eng::Ref<SpamPowerUp>>& PowerUpy() {
  // Built on the first call, so the list exists however early a point registers.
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
int LewelZdobytyT() { return Inventory::instance ? Inventory::instance->LewelZdobytyT : 0; }
void OdswiezLewelZdobyty() {
  // Passes the stored level through its own setter, so the value stays and only the setter's other
  // work is repeated. UstawLewelZdobyty writes the field alone.
  if (Inventory* inv = Inventory::instance) inv->SetLewelZdobyty(inv->LewelZdobytyT);
}
void UstawLewelZdobyty(int level) {
  if (Inventory::instance) Inventory::instance->LewelZdobytyT = level;
}

// Clears just these four fields. Coins, perfect jumps, safes, WynikZapisany and the brain count on
// the label keep their values; ResetPlayerManager runs the manager's own reset.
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
  // The flag goes on the template's root, not on a boss already in the scene. A template without a
  // root takes the same warning path as one without the component.
  if (BossCar* b = boss.root() ? boss.root()->GetComponent<BossCar>() : nullptr) {
    b->Oczekujacy = oczekujacy;
  } else {
    eng::Log::Warning("boss template '", boss.path(), "' has no BossCar");
  }
}

// The inventory's crate schedule draws from its own list: a point that reached only this
// one would never get a crate.
void DodajPowerUp(SpamPowerUp& point) {
  PowerUpy().push_back(&point);
  if (!Inventory::instance) return;
  auto& lista = Inventory::instance->SpameryPowerUps;
  // Points are compared by address, so one the inventory already holds is not listed there twice.
  if (std::none_of(lista.begin(), lista.end(),
                   [&point](const eng::Ref<SpamPowerUp>& r) { return r.get() == &point; })) {
    lista.emplace_back(&point);
  }
}

void UsunPowerUp(SpamPowerUp& point) {
  // Matches empty references as well as the point itself, so each removal also sweeps dead entries
  // out of both lists.
  auto inna = [&point](const eng::Ref<SpamPowerUp>& r) { return !r || r.get() == &point; };
  std::erase_if(PowerUpy(), inna);
  if (Inventory::instance) std::erase_if(Inventory::instance->SpameryPowerUps, inna);
}

int LiczbaPowerUp() { return static_cast<int>(PowerUpy().size()); }

bool ParlalaxaDane(int i, float& scale) {
  // With three entries, 0 to 2 are valid and 3 or -1 gives false. The size is cast to int so that
  // a negative index is not compared as a huge unsigned number. On false, scale keeps the caller's
  // value.
  if (!Master::instance || i < 0 || i >= static_cast<int>(Master::instance->ParlalaxaDane.size())) {
    return false;
  }
  scale = Master::instance->ParlalaxaDane[static_cast<size_t>(i)];
  return true;
}

namespace {
std::vector<std::string>& Analityki() {
  static std::vector<std::string> wyslane;
  return wyslane;
}
}  // namespace

void Analityka(const std::string& name) { Analityka(name, {}); }

void Analityka(const std::string& name, const std::vector<std::pair<std::string, int>>& fields) {
  std::string linia = name;
  // An event "x" with the fields a=1 and b=2 becomes "x a=1 b=2"; without fields the line is the
  // bare name.
  for (const auto& [pole, wartosc] : fields) linia += " " + pole + "=" + std::to_string(wartosc);
  eng::Log::Debug("analytics event ", linia);
  // Only the latest are kept: the tests read a few, a long game sends many.
  if (Analityki().size() >= 64) Analityki().erase(Analityki().begin());
  // The oldest line was dropped first if 64 were held, so the list never grows past 64. The move
  // comes last because the log still needed the text.
  Analityki().push_back(std::move(linia));
}

// Refers to the live list, so later events change what the caller sees; copy it to keep a
// snapshot.
const std::vector<std::string>& WyslaneAnalityki() { return Analityki(); }

void PokonanaWieza() {
  if (Achivments::instance) Achivments::instance->PokonanaWieza();
}

// Tells a missing manager apart from real zeros, which the getters cannot: LifeT, for one, reads 0
// in both cases.
bool JestPlayerManager() { return Pm() != nullptr; }
// True means the music is off, so without a manager it counts as on. Audio follows the same sense.
bool Music() { return Pm() && Pm()->Music(); }
void UstawMusic(bool off) {
  if (Pm()) Pm()->SetMusic(off);
}
bool Audio() { return Pm() && Pm()->Audio(); }
void UstawAudio(bool off) {
  if (Pm()) Pm()->SetAudio(off);
}
float LifeT() { return Pm() ? Pm()->LifeT : 0; }
float LifeMaxSetup() { return Pm() ? Pm()->LifeMaxSetup : 0; }
void SetLife(float value) {
  // Goes through the setter because a drop in life must also mark the run as hurt and move the
  // bar.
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
  // The event is static, so listening works before an inventory exists. The owner is the key for
  // removal: whatever fn captures must stay valid until PrzestanSluchacZmianyBroni is called with
  // the same owner.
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

// ---- the safes of a run ----
int IleRazySejff() { return Pm() ? Pm()->IleRazySejff : 0; }
void DodajSejf() {
  if (Pm()) ++Pm()->IleRazySejff;
}
float TimeSejf() { return Pm() ? Pm()->TimeSejf : 0.0f; }
void UstawTimeSejf(float czas) {
  if (Pm()) Pm()->TimeSejf = czas;
}
// ---- coins, pickups and the perfect jumps ----
void DodajMonety(int n) {
  // Leaves before the summary is touched, so coins that no manager received are not counted there
  // either. With 7 coins and n = 3 the manager gets 10 and the summary 3 more.
  if (!Pm()) return;
  Pm()->SetCoinCollected(Pm()->CoinCollected() + n);
  eng::RunSummary::Add(RunCounters::Coins, n);
}
void DodajBlueCoin() {
  // One blue coin adds MonznikBoost, 0.0095 by default, so ten from an empty meter give 0.095. The
  // setter is needed because it starts the lava boost once the meter is full.
  if (Pm()) Pm()->SetBoostAmount(Pm()->BoostAmount() + Pm()->MonznikBoost);
}
void UstawBoost(bool boost) {
  if (Pm()) Pm()->Boost = boost;
}
void UstawPerfectJumps(int n) {
  if (Pm()) Pm()->PerfectJumps = n;
}
void PerfektJumpEfekt() {
  if (Pm()) Pm()->PerfektJumpEfekt();
}
void SpamujNAgrodeZaSkok() {
  if (!Pm()) return;
  eng::RunSummary::Add(RunCounters::JumpRewards, 1);
  Pm()->SpamujNAgrodeZaSkok();
}
void ZebranySmokF(const StoreItemsClass& item) {
  if (Pm()) Pm()->ZebranySmokF(item);
}
void DodajMozgNaEtykiecie() {
  if (!Pm()) return;
  // Counts even while no label is set, so the next text shown holds the full number rather than
  // only the brains added since.
  ++Pm()->MozgiColleTemp;
  if (Pm()->MozgiLabelInGame) Pm()->MozgiLabelInGame->SetText(std::to_string(Pm()->MozgiColleTemp));
}
eng::Transform* MozgiLabel() {
  return Pm() && Pm()->MozgiLabelInGame ? &Pm()->MozgiLabelInGame->transform() : nullptr;
}
eng::Transform* FillPozBost() { return Pm() ? Pm()->FillPozBost.get() : nullptr; }
ComboJumpWin* CJumpSkr() { return Pm() ? Pm()->CJumpSkr.get() : nullptr; }

}  // namespace RunLinks
