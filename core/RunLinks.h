#pragma once
// What the level code reads and writes of the run's statistics, the inventory, the
// bosses, the dragon, the parallax and the analytics sink. Those parts are built
// elsewhere; the level code goes through these few calls so that each link is made in
// one place once its part exists. Until then the run's counters are kept here.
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
// The run's own counters back to the start of a run (the stand-in's part of the run
// statistics reset).
void ResetRunu();
// Test hooks for the stand-in counters.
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
