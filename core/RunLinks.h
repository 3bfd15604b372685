#pragma once
// What the game outside the director reads and writes of the run's statistics
// (PlayerManager), the inventory, the bosses, the parallax scales and the analytics sink,
// in one place: each reads as nothing (0, false, nullptr, no-op) while its manager is
// missing. The crate points are kept here until
// the inventory keeps its own list.
#include <functional>
#include <memory>
#include <string>

#include "platform/core/Math.h"

namespace eng {
class GameObject;
class Object;
class Prefab;
class Transform;
}  // namespace eng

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
// An analytics event without fields.
void Analityka(const std::string& name);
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

}  // namespace RunLinks
