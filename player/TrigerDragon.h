#pragma once
// The dragon's body trigger: what it rams through is hurt, what it leaves is wrecked.
//
// On entry: a poison pool starts the poison ticks (thrown up unless diving, the dragon's
// poison damage every tick until clear of the pool); a car takes a light hit, a flying
// vehicle a full one. On exit: a brick cell is stamped out, a car or a flying vehicle
// takes a full hit and is flung, an animal dies, a vehicle part loses one life, and
// leaving the ground drops the dragon's bomb. A rammed object without its receiver is
// skipped with one log line.
#include <array>
#include <string>

#include "core/Layers.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Sequence.h"

namespace eng {
class Collider2D;
class GameObject;
class Rigidbody2D;
class Transform;
}  // namespace eng

class TrigerDragon : public eng::Component {
 public:
  static constexpr int kWarstwaTrucizny = Layers::Poison.number;
  // A ram flings the vehicle only below this dragon speed.
  static constexpr float kMaxVelXRzutu = 30;

  eng::Ref<eng::Transform> Kasownik;  // editor data only
  std::string AudioExplo = "Explosion";
  std::string AudioFryy = "fry";
  std::string AudioWrum = "DigLoop";
  eng::Ref<eng::Rigidbody2D> Rig;
  bool WTruzciznie = false;  // in poison
  std::array<eng::Collider2D*, 1> Kol{};
  int TikiTrucizny = 0;  // poison ticks so far, for the checks
  int Wstrzasy = 0;      // camera shakes asked for, for the checks

  eng::Sequence TruciznaE();

  void Fields(eng::FieldVisitor& v) override;
  void Awake() override;
  void OnTriggerEnter2D(eng::Collider2D& other) override;
  void OnTriggerExit2D(eng::Collider2D& other) override;

 private:
  void Trucizna();
  void WjazdCar(eng::GameObject& o);
  void WjazdLata(eng::GameObject& o);
  void WyjazdCegla(eng::GameObject& o);
  void WyjazdCar(eng::GameObject& o);
  void WyjazdLata(eng::GameObject& o);
  void WyjazdAnimal(eng::GameObject& o);
  void WyjazdCzesc(eng::GameObject& o);
  void WyjazdZiemia();

  // The pieces every row is made of.
  void DzwiekZderzenia();
  void Ryk();
  void Odrzut();
  void MalyWybuch(eng::Transform* naObiekcie);
  void Iskry();
  void Rzut(eng::Rigidbody2D* pojazd);
  void Wstrzas();
};
