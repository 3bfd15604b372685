/*
 * Publishes itself as the shared instance and tracks the run's counters, life and hurt mark.
 * SetLife sets the mark; Reset clears it along with the counters and also reaches into the run hub
 * and the level manager. Dragon swaps and boss cut-ins are only counted and logged.
 */
#include "core/PlayerManager.h"

#include "core/LewelMenager.h"
#include "core/Master.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Log.h"
#include "platform/core/TypeRegistry.h"

REGISTER_COMPONENT(PlayerManager);

void PlayerManager::Fields(eng::FieldVisitor& v) {
  v("LifeMaxSetup", LifeMaxSetup);
  v("MonznikBoost", MonznikBoost);
  v("MaxTimeUnderGround", MaxTimeUnderGround);
  v("DodanieCoinBustu", DodanieCoinBustu);
}

void PlayerManager::Awake() { instance = this; }

void PlayerManager::OnDestroy() {
  if (instance.get() == this) instance = nullptr;
}

void PlayerManager::SetLife(float value) {
  // Compared before LifeT is overwritten: going from 3 to 2 sets the mark, and going back from 2
  // to 3 leaves it set until Reset.
  if (value < LifeT && !BylWalniety) BylWalniety = true;
  LifeT = value;
}

void PlayerManager::Reset() {
  BylWalniety = false;
  Niesmierelnyy = false;
  Boost = false;
  TimeSejf = 0;
  PerfectJumps = 0;
  IleRazySejff = 0;
  SetCoinCollected(0);
  BoostAmountT = 0;
  AlphaBoostuT = 0;
  MozgiColleTemp = 0;
  MozgiCollected = 0;
  ZebraneKeyForMachine = 0;
  ZebraneKeyForMachineTemp = 0;
  // Without a hub or a level manager its part is skipped, and the counters are still cleared.
  if (Master* m = Master::instance) {
    m->ListaBosow.clear();
    m->ListaWrogow.clear();
  }
  if (LewelMenager::instance) LewelMenager::instance->Reset();
  NabityZdobytyLewel = false;
}

void PlayerManager::ZmianaSmokaFunkja(const std::string& ScizkaDoSmoka, eng::Vec3 Poz) {
  // The swap itself (old body out, new template in, speed and dive kept) comes with the
  // run statistics; until then the request is only noted.
  ++ZamianySmoka;
  OstatniSmok = ScizkaDoSmoka;
  OstatniaPozSmoka = Poz;
  eng::Log::Info("ZmianaSmokaFunkja '", ScizkaDoSmoka, "' at ", Poz.x, ", ", Poz.y);
}

void PlayerManager::BossFightEfektt() {
  ++BossFightCutIny;
  eng::Log::Info("BossFightEfektt");
}

void PlayerManager::Methods(eng::MethodTable& t) {
  t.Add("Reset", &PlayerManager::Reset);
  t.Add("BossFightEfektt", &PlayerManager::BossFightEfektt);
}
