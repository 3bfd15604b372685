#pragma once
// The body of every enemy car: racers, army trucks, the cars of a boss.
//
// For now the damage entry with its life bookkeeping: a boss car hands each hit to its
// boss first; the life only drops while the car is on screen (right of the left edge
// minus 1); a normal car at no life is killed, a boss car reports the boss's death. The
// damage stages, the wreck, wheels and passengers come with the cars.
#include <string>
#include <vector>

#include "core/AudioEvent.h"
#include "platform/core/Assets.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/MethodTable.h"
#include "platform/core/Object.h"

namespace eng {
class Rigidbody2D;
}  // namespace eng
class BossCar;
class Car_Life;

class Car_ : public eng::Component {
 public:
  eng::Ref<Car_Life> CarLifeSkr;
  eng::Color MojKolor{1, 1, 1, 1};
  std::vector<std::string> MetalSound;  // impact clips, used without MetalSoudEv
  eng::AssetRef<AudioEvent> MetalSoudEv;
  std::vector<std::string> AudioDeth;  // death clips the boss plays
  eng::Ref<eng::Rigidbody2D> Rig;
  eng::Ref<BossCar> BossCarSkr;
  bool Boos = false;
  bool Zabity = false;

  // A hit of power `moc` at `Poz`.
  void Dostall(float moc, eng::Vec2 Poz);
  // Safe to call again on a wreck.
  void Zabij();
  // Leaves the racers in play and goes back to the world pool.
  void Usun();

  void Fields(eng::FieldVisitor& v) override;
  void Awake() override;
  void OnEnable() override;
  static void Methods(eng::MethodTable& t);

 private:
  void DzwiekUderzenia();
};
