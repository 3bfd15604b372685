#pragma once
// What the game outside the director reads and writes of the run's statistics
// (PlayerManager), the inventory, the bosses, the parallax scales and the analytics sink,
// in one place: each reads as nothing (0, false, nullptr, no-op) while its manager is
// missing. The crate points are kept here until
// the inventory keeps its own list.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Math.h"

namespace eng {
class GameObject;
class Object;
class Prefab;
class Transform;
}  // namespace eng

class ComboJumpWin;
class SpamPowerUp;
class StoreItemsClass;
class WeaponClass;

namespace RunLinks {

// Brains collected in this run.
int MozgiCollected();
// Bulbs earned by conquests in this run, and bulbs picked up in this run.
int ZebraneKeyForMachine();
void DodajZebraneKeyForMachine();
int ZebraneKeyForMachineTemp();
// Set by a conquest, read by the castle segment; cleared at each run start.
bool NabityZdobytyLewel();
void UstawNabityZdobytyLewel();
// The level label of the interface.
void UstawLewelZdobyty(int level);
// The level the interface shows, and the label written again from it.
int LewelZdobytyT();
void OdswiezLewelZdobyty();
int LewelZdobyty();
// The run counters the level code uses back to zero.
void ResetRunu();
void UstawMozgi(int brains);
void UstawKeyForMachineTemp(int bulbs);

// The waiting flag of a boss template's boss component.
void UstawOczekujacegoBossa(eng::Prefab& boss, bool oczekujacy);
// The crate points the inventory draws from.
void DodajPowerUp(SpamPowerUp& point);
void UsunPowerUp(SpamPowerUp& point);
int LiczbaPowerUp();
// The scale of background plane i; false when the run hub has none for it.
bool ParlalaxaDane(int i, float& scale);
// An analytics event without fields, and one with named whole-number fields in order.
void Analityka(const std::string& name);
void Analityka(const std::string& name, const std::vector<std::pair<std::string, int>>& fields);
// The events sent so far, each as its name and "field=value" parts, for the tests.
const std::vector<std::string>& WyslaneAnalityki();
// The tower conquered, for the achievements.
void PokonanaWieza();

// ---- the run statistics (PlayerManager) ----
bool JestPlayerManager();
// The dragon's life, its start value, and whether it cannot be hurt.
float LifeT();
float LifeMaxSetup();
void SetLife(float value);
bool Niesmierelnyy();
void UstawNiesmierelnyy(bool niesmiertelny);
// The boost is on.
bool Boost();
int CoinCollected();
int PerfectJumps();
// The results have banked this run.
bool WynikZapisany();
void UstawWynikZapisany();
void DodajZebraneKeyForMachineTemp();
// Counts the dragon's time under ground.
void PodZiemiaNaliczaj();
void BossFightEfektt();
// The bulb's flight to the counter.
void ZebranieZarowki(eng::GameObject* zarowka);
// A dragon of the template at `poz` in place of the current one.
void ZmianaSmokaFunkja(const std::string& sciezkaDoSmoka, eng::Vec3 poz);
void ResetPlayerManager();
// The music and sound switches (true = off): kept in the profile and acted on at once.
bool Music();
void UstawMusic(bool off);
bool Audio();
void UstawAudio(bool off);

// ---- the inventory ----
bool JestInventory();
int TotalCoin();
// Sets the coins, the label and the icon beside it.
void SetTotalCoin(int coins);
// The permanent dragon in use; nullptr without an inventory.
StoreItemsClass* WybSmokNaStale();
void ResetInventory();
void Inicjalizee();
// The gun in use; nullptr without an inventory or a gun.
WeaponClass* WybranaBron();
// One cartridge out of the gun's magazine; nothing when it is empty.
void Strzelam();
// The magazine refilled from the gun's stock, or another gun taken.
void LadujMagazunek();
// The weapon-changed notification (true: a gun in use, false: none left).
void SluchajZmianyBroni(const eng::Object* owner, std::function<void(bool)> fn);
void PrzestanSluchacZmianyBroni(const eng::Object* owner);

// ---- the safes of a run ----
// Safes paid in this run, and the run clock when the last one dropped.
int IleRazySejff();
void DodajSejf();
float TimeSejf();
void UstawTimeSejf(float czas);
// ---- coins, pickups and the perfect jumps ----
// `n` coins more for the run (the counter label follows).
void DodajMonety(int n);
// One blue coin's worth more in the boost meter.
void DodajBlueCoin();
void UstawBoost(bool boost);
void UstawPerfectJumps(int n);
void PerfektJumpEfekt();
void SpamujNAgrodeZaSkok();
// The dragon swap to the dragon item `item`.
void ZebranySmokF(const StoreItemsClass& item);
// One brain more on the interface's brains label (the run's count is kept apart).
void DodajMozgNaEtykiecie();
eng::Transform* MozgiLabel();
// Where the blue-coin icons fly to: the boost meter's end.
eng::Transform* FillPozBost();
// The perfect-jump window of the interface; null without one.
ComboJumpWin* CJumpSkr();

}  // namespace RunLinks
