#pragma once
// Life and destruction of a flying vehicle or a flying boss part (tag "Lata").
//
// For now the damage entry with its life bookkeeping and the kill's bookkeeping; the
// crash, the wreck, pieces and pilots come with the flying vehicles.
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

class EnemyPojazd : public eng::Component {
 public:
  eng::AssetRef<AudioEvent> ExploSound{"Data/Sounds/EnemyPojazd_ExploSound"};
  eng::Ref<Car_Life> CarLifeSkr;
  eng::Ref<eng::Rigidbody2D> Rig;
  eng::Ref<BossCar> BossCarSkr;
  bool Zabity = false;

  // A hit of power `moc` at `Poz`; only on screen does it cost life.
  void Dostal(float moc, eng::Vec2 Poz);
  // Leaves the flyers in play on every call, then dies once.
  void Zabij();

  void Fields(eng::FieldVisitor& v) override;
  void Awake() override;
  void OnEnable() override;
  static void Methods(eng::MethodTable& t);
};
