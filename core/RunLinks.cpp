/*
 * Holds the run's brain and bulb counts, the conquest flag and the crate points in one Stan shared
 * through S(). ResetRunu zeroes the counts and the flag but leaves the crate points, which change
 * only through DodajPowerUp and UsunPowerUp. Analytics events go to the log, and a conquered tower
 * is passed on to the achievements.
 */
#include "core/RunLinks.h"

#include <algorithm>
#include <vector>

#include "core/SpamPowerUp.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "services/Achivments.h"

namespace RunLinks {
namespace {

struct Stan {
  int mozgi = 0;
  int kluczeZKonkwest = 0;
  int kluczeZebrane = 0;
  bool nabity = false;
  std::vector<eng::Ref<SpamPowerUp>> powerUpy;
};

// Built on the first call, so it is ready even for a caller running during static initialisation.
Stan& S() {
  static Stan s;
  return s;
}

}  // namespace

int MozgiCollected() { return S().mozgi; }
int ZebraneKeyForMachine() { return S().kluczeZKonkwest; }
void DodajZebraneKeyForMachine() { ++S().kluczeZKonkwest; }
int ZebraneKeyForMachineTemp() { return S().kluczeZebrane; }
bool NabityZdobytyLewel() { return S().nabity; }
void UstawNabityZdobytyLewel() { S().nabity = true; }
void UstawLewelZdobyty(int) {}

void ResetRunu() {
  Stan& s = S();
  s.mozgi = 0;
  s.kluczeZKonkwest = 0;
  s.kluczeZebrane = 0;
  s.nabity = false;
}

void UstawMozgi(int brains) { S().mozgi = brains; }
void UstawKeyForMachineTemp(int bulbs) { S().kluczeZebrane = bulbs; }

void UstawOczekujacegoBossa(eng::Prefab&, bool) {}

void DodajPowerUp(SpamPowerUp& point) { S().powerUpy.push_back(&point); }

// Handles that have gone empty are swept out in the same pass; a point added twice loses both
// entries.
void UsunPowerUp(SpamPowerUp& point) {
  auto& l = S().powerUpy;
  l.erase(
      std::remove_if(l.begin(), l.end(),
                     [&point](const eng::Ref<SpamPowerUp>& r) { return !r || r.get() == &point; }),
      l.end());
}

int LiczbaPowerUp() { return static_cast<int>(S().powerUpy.size()); }

bool ParlalaxaDane(int, float&) { return false; }

void Analityka(const std::string& name) { eng::Log::Info("analytics event ", name); }

void PokonanaWieza() {
  if (Achivments::instance) Achivments::instance->PokonanaWieza();
}

}  // namespace RunLinks
