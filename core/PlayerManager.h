#pragma once
// The numbers of the current run (coins, brains, light bulbs, life) and the short
// camera sequences that stress an event.
//
// For now only what the run hub and the level code read and write: the run counters
// with their reset, the life with the "hurt in this run" mark, and the entries of the
// dragon swap and the boss-fight cut-in, which do no more than note the request. The
// displays, the boost meter, the underground timer and the cut-ins come with the run
// statistics.
#include <string>

#include "core/AudioEvent.h"
#include "platform/core/Assets.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/MethodTable.h"
#include "platform/core/Object.h"

class PlayerManager : public eng::Component {
 public:
  inline static eng::Ref<PlayerManager> instance;

  int CoinCollectedT = 0;
  int MozgiCollected = 0;
  int MozgiColleTemp = 0;
  int ZebraneKeyForMachine = 0;      // bulbs earned by conquests in this run
  int ZebraneKeyForMachineTemp = 0;  // bulbs picked up at towers in this run
  int PerfectJumps = 0;
  int IleRazySejff = 0;
  float TimeSejf = 0;
  bool Boost = false;
  bool Niesmierelnyy = false;  // the dragon cannot be hurt
  bool NabityZdobytyLewel = false;
  bool BylWalniety = false;  // the dragon has lost life in this run
  float LifeT = 3;
  float LifeMaxSetup = 3;
  float BoostAmountT = 0;
  float AlphaBoostuT = 0;
  float MonznikBoost = 0.0095f;
  float MaxTimeUnderGround = 2.5f;
  eng::AssetRef<AudioEvent> DodanieCoinBustu{"Data/Sounds/DodanieCoinBustu"};

  int CoinCollected() const { return CoinCollectedT; }
  void SetCoinCollected(int v) { CoinCollectedT = v; }
  float Life() const { return LifeT; }
  // A drop in life marks the run as hurt (raising it does not).
  void SetLife(float value);

  // The run counters back to zero, both boss lists and the enemy list emptied, the
  // level manager's run state reset. Life and the dragon's allowances are left alone.
  void Reset();
  // Replaces the dragon's body by the template at `ScizkaDoSmoka` at `Poz`.
  void ZmianaSmokaFunkja(const std::string& ScizkaDoSmoka, eng::Vec3 Poz);
  // The boss-fight cut-in.
  void BossFightEfektt();

  // Requests noted by the entries above, for the checks until they do their work.
  int ZamianySmoka = 0;
  std::string OstatniSmok;
  eng::Vec3 OstatniaPozSmoka;
  int BossFightCutIny = 0;

  void Fields(eng::FieldVisitor& v) override;
  void Awake() override;
  void OnDestroy() override;
  static void Methods(eng::MethodTable& t);
};
