#pragma once
// What the level code reads and writes of the run's statistics, the inventory, the
// bosses, the parallax scales and the analytics sink, in one place: each reads as
// nothing (0, false) while its manager is missing. The crate points are kept here until
// the inventory keeps its own list.
#include <memory>
#include <string>

namespace eng {
class Prefab;
class Transform;
}  // namespace eng

class SpamPowerUp;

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

}  // namespace RunLinks
