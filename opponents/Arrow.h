#pragma once
// A turret's arrow: it leaves its barrel along the barrel's left, turns to its flight,
// sticks in the ground, chips bricks, and sticks in the dragon, hurting it, without
// stopping there.
#include "core/AudioEvent.h"
#include "platform/core/Assets.h"
#include "platform/core/Component.h"
#include "platform/core/MethodTable.h"
#include "platform/core/Object.h"

namespace eng {
class Rigidbody2D;
}  // namespace eng

class Arrow : public eng::Component {
 public:
  static constexpr double kZycie = 8;

  float MocZabijaniaa = 0.5f;
  eng::Ref<eng::Rigidbody2D> Rig;
  float Moc = 20;
  float angle = 0;
  eng::TemplateRef ArrowAnim;
  eng::Ref<eng::Transform> trans;
  eng::AssetRef<AudioEvent> HitSound{"Data/Sounds/Arrow_HitSound"};

  void Usun();

  void Fields(eng::FieldVisitor& v) override;
  static void Methods(eng::MethodTable& t);
  void Awake() override;
  void OnSpawned() override;
  void FixedUpdate() override;
  void OnTriggerEnter2D(eng::Collider2D& other) override;

 private:
  void WZiemie();
  void WSmoka(eng::GameObject& trafiony);
};
