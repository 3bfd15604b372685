#pragma once
// Life and destruction of a flying vehicle or a flying boss part (tag "Lata").
//
// A hit costs life while the vehicle is on screen and shows as dents and the health bar;
// at no life left it falls out of the sky as a smoking wreck on the debris layer. A
// flyer of a boss reports to its boss instead. The flight itself and the crew come with
// the helicopter.
#include <vector>

#include "core/AudioEvent.h"
#include "platform/core/Assets.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/MethodTable.h"
#include "platform/core/Object.h"

namespace eng {
class GameObject;
class Rigidbody2D;
}  // namespace eng
class BossCar;
class Car_Life;

class EnemyPojazd : public eng::Component {
 public:
  eng::AssetRef<AudioEvent> ExploSound{"Data/Sounds/EnemyPojazd_ExploSound"};
  eng::Ref<Car_Life> CarLifeSkr;
  eng::Ref<eng::Rigidbody2D> Rig;
  eng::Ref<BossCar> BossCarSkr;
  std::vector<eng::Ref<eng::GameObject>> DoWylaczenia;  // rotor, searchlight: off at the crash
  float RigRavitySkaleStart = 0;
  int MyLayer = 0;
  bool Zabity = false;

  // A hit of power `moc` at `Poz`; only on screen does it cost life.
  void Dostal(float moc, eng::Vec2 Poz);
  // Leaves the flyers in play on every call, then dies once.
  void Zabij();

  void Fields(eng::FieldVisitor& v) override;
  void Awake() override;
  void OnEnable() override;
  void OnSpawned() override;
  void OnDisable() override;
  static void Methods(eng::MethodTable& t);
};
