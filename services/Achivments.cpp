/*
 * Keeps the counters and flags that gameplay raises, and a list of the achievement names asked
 * for. Sprawdz only logs and appends, so a name asked for twice is listed twice.
 */
#include "services/Achivments.h"

#include "core/PlayerData.h"
#include "core/ProfileLinks.h"
#include "core/StoreItemsClass.h"
#include "platform/core/Log.h"
#include "platform/core/TypeRegistry.h"

REGISTER_COMPONENT(Achivments);

void Achivments::Awake() { instance = this; }

void Achivments::OnDestroy() {
  if (instance.get() == this) instance = nullptr;
}

void Achivments::Sprawdz(const std::string& Name) {
  eng::Log::Debug("Sprawdz ", Name);
  Sprawdzone.push_back(Name);
}

void Achivments::sprLikeABillionaire() {
  const PlayerData* pd = ProfileLinks::InstDataKlas();
  if (pd && pd->SumaWydKasy > 4999) Sprawdz("LikeABillionaire");
}

void Achivments::StartGame() { UzytaBronJednejG.clear(); }

void Achivments::ResetGame() {
  ZabityStrzalaBStop = false;
  IloscZburzonBud = 0;
  MissileLaunCollected = 0;
  CrashedCars = 0;
  DotknalLawy = false;
  DotykalZombi = false;
  OdrodzonyPodczasPoscigu = false;
  IlosZebranegoSerca = 0;
  InnaBronNizGreenB = false;
  BylaGreenB = false;
}

void Achivments::PoZabicu() {}

void Achivments::PokonanaWieza() {}

// Each weapon id is listed once until StartGame clears the list, while the flags follow every
// call: ids 3, 5, 3 leave 3 and 5 listed and both flags set.
void Achivments::UzytaBron(StoreItemsClass& item) {
  bool known = false;
  for (int id : UzytaBronJednejG) known = known || id == item.id;
  if (!known) UzytaBronJednejG.push_back(item.id);
  if (item.id == 3) {
    BylaGreenB = true;
  } else {
    InnaBronNizGreenB = true;
  }
}
