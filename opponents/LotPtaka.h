#pragma once
// The homing drone (tag "Pt"): it flies at the dragon with 10 s of fuel, holding its
// height over the ground with a downward laser that burns marks, and blows up on any
// contact.
#include "core/AudioEvent.h"
#include "platform/core/Assets.h"
#include "platform/core/Component.h"
#include "platform/core/LayerMask.h"
#include "platform/core/Math.h"
#include "platform/core/MethodTable.h"
#include "platform/core/Object.h"

namespace eng {
class GameObject;
class ParticleSystem;
class Rigidbody2D;
}  // namespace eng

class LotPtaka : public eng::Component {
 public:
  static constexpr float kCoIleCzad = 0.1f;

  eng::Ref<eng::ParticleSystem> PartGround;
  eng::Ref<eng::Transform> PivotLaser;
  eng::Ref<eng::GameObject> Laser;
  eng::Ref<eng::Rigidbody2D> Rig;
  eng::Ref<eng::Transform> Target;  // weak: a gone dragon leaves the last goal
  eng::Vec3 CelPodrozy;
  float SpeedX = 12;
  float SpeedxTemp = 0;
  float MySpeed = 0;
  float AngleSpeed = 0.5f;
  float MaxOdlZimieSet = 6, MinOdlZimieSet = 4;
  eng::Ref<eng::Transform> trans;
  eng::AssetRef<AudioEvent> AudioBid{"Data/Sounds/LotPtaka_AudioBid"};
  eng::LayerMask MAskaZiemi;
  float SmothAngle = 0, Vel = 0, Vel2 = 0, Angle = 0;
  float Paliwo = 10;
  float IleMaPaliwa = 0;
  int Ray = 0;
  bool ZaBliskoZiemi = false;
  float MaxOdlDoZiemi = 0;
  float timeDelta = 0;

  // No once-guard: callers call it only while the drone is active.
  void Wylacz();
  void WlaczonyLaser() {}
  void WYLLaser() {}

  void Fields(eng::FieldVisitor& v) override;
  static void Methods(eng::MethodTable& t);
  void Awake() override;
  void OnEnable() override;
  void FixedUpdate() override;
  void OnCollisionEnter2D(eng::Collision2D& c) override;
  void OnTriggerEnter2D(eng::Collider2D& other) override;

 private:
  void Laserem(eng::Vec3 p);
  bool leci_ = false;
};
