#pragma once
// What makes an opponent vehicle a boss: during the chase it joins the run hub's list
// of fighting bosses when enabled (or the waiting list, when it waits for its turn);
// its death tells the hub once, and the last boss's death stops the music and plays
// the victory jingle.
//
// For now the registration, the death's bookkeeping and the switch-over objects; the
// red flash, the waiting drive, the off-screen recovery and the long death sequence
// come with the bosses.
#include <vector>

#include "core/AudioEvent.h"
#include "platform/core/Assets.h"
#include "platform/core/Component.h"
#include "platform/core/MethodTable.h"
#include "platform/core/Object.h"

namespace eng {
class GameObject;
}  // namespace eng
class Car_;
class Car_Life;
class EnemyPojazd;

class BossCar : public eng::Component {
 public:
  std::vector<eng::Ref<Car_>> CarSkr;  // the first is the lead car
  std::vector<eng::Ref<EnemyPojazd>> EnemyPojazdSkr;
  eng::Ref<Car_Life> CarlifeSkr;
  std::vector<eng::Ref<eng::GameObject>> DoWylPoZabiciu;    // on while alive
  std::vector<eng::Ref<eng::GameObject>> DoWlaczPoZabiciu;  // on once dead
  bool SpamDrwnoSkrawki = false;
  bool Oczekujacy = false;  // waits for its turn
  bool zabity = false;
  float WhenStop = 0, NaEkrKiedyZaczZwalnia = 0;  // the drive's own stop and slow-down lines
  eng::AssetRef<AudioEvent> AudioDeth{"Data/Sounds/BossCar_AudioDeth"};
  float MaxForceWhenDay = 10;

  // A hit on the boss (the red flash and the speed refill come with the bosses).
  void BossDostal(float moc);
  // The shared life ran out; the first call only.
  void Zabity();
  // Ends the waiting: the drive gets the boss's own stop lines back.
  void WylaczOczekujacego();

  // The requests noted by the entries above, until they do their work.
  int Trafienia = 0;
  int Promocje = 0;

  void Fields(eng::FieldVisitor& v) override;
  void OnEnable() override;
  static void Methods(eng::MethodTable& t);

 private:
  void BossRegistration();
  void PrzelaczObiekty(bool zywy);
};
