#pragma once
// What a gun's bullet particles do to what they strike: every particle that touches an
// object is one hit, and by the object's layer and tag it damages a car, a flyer, a
// drone, an animal or an enemy, knocks out a brick, scorches the ground or chips a
// building. The rows are not exclusive: everything that matches applies.
#include <vector>

#include "core/AudioEvent.h"
#include "platform/core/Assets.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/MethodTable.h"
#include "platform/core/Object.h"
#include "platform/render/ParticleTypes.h"

namespace eng {
class GameObject;
class ParticleSystem;
class Rigidbody2D;
}  // namespace eng

class Part_Princ : public eng::Component {
 public:
  eng::Ref<eng::ParticleSystem> part;
  std::vector<eng::ParticleCollisionEvent> collisionEvents;
  eng::AssetRef<AudioEvent> AudioEvImpMetal;
  eng::AssetRef<AudioEvent> AudioEvGround;
  eng::AssetRef<AudioEvent> AudioEvImpBrick;
  eng::AssetRef<AudioEvent> AudioEvGuma;
  float Moc = 1;
  bool ExploBud = false;
  float MaxSizeBomb = 0;
  float MinSizeBomb = 0;
  bool ExploFlatNaZiemi = false;

  // The particle system's report of its particles touching `other`.
  void OnParticleCollision(eng::GameObject* other);
  // One particle's hit at `P` on `O`.
  void Trafienie(eng::GameObject& O, eng::Vec3 P);

  void Fields(eng::FieldVisitor& v) override;
  static void Methods(eng::MethodTable& t);
  void Awake() override;
  void Start() override;

 private:
  void ZCialem(eng::GameObject& O, eng::Rigidbody2D& rb, eng::Vec3 P);
  void BezCiala(eng::GameObject& O, eng::Vec3 P);
  static void Pchnij(eng::Rigidbody2D& rb, eng::GameObject& O, eng::Vec3 P, float k);
  void Graj(const eng::AssetRef<AudioEvent>& dzwiek);
};
