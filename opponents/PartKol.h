#pragma once
// The hits of an enemy particle gun. A bullet that hits the dragon's body sparks, rings
// and costs it `Moc` of life; on the ground it leaves sparks and a small crater (or, with
// `ExploFlatNaZiemi`, a flat blast, a crater and a crack); a brick it hits breaks. A
// fluid gun instead stains the dragon's head and body with goo and bubbles on the ground.
// Cars, enemies and debris are not hurt by enemy fire.
#include <string>
#include <vector>

#include "core/AudioEvent.h"
#include "platform/core/Assets.h"
#include "platform/core/Component.h"
#include "platform/core/MethodTable.h"
#include "platform/core/Object.h"
#include "platform/render/ParticleTypes.h"

namespace eng {
class GameObject;
class ParticleSystem;
}  // namespace eng

class PartKol : public eng::Component {
 public:
  static constexpr size_t kBufor = 16;

  eng::Ref<eng::ParticleSystem> part;
  std::vector<eng::ParticleCollisionEvent> collisionEvents;
  std::string FireSound;                 // the shot, played by the gun
  std::vector<std::string> ImpactSound;  // sounds by name
  eng::AssetRef<AudioEvent> ImapktMetal;
  bool EfektSmallExplo = false;
  bool JestemFluidem = false;
  bool ExploFlatNaZiemi = false;
  eng::TemplateRef Plama;  // the goo stain a fluid gun leaves on the dragon
  eng::AssetRef<AudioEvent> AudioHitInMetal;
  float Moc = 0.5f;

  // The particles of this call that touched `other`.
  void OnParticleCollision(eng::GameObject* other);
  // One particle's hit at `P` on `touched`, whose collider was hit.
  void Trafienie(eng::GameObject& touched, eng::Vec3 P);

  // A goo stain of `szablon` stuck on `czesc` of the dragon, faded by the part's stain
  // mask; made only where the part has one. Shared with the goo blob.
  static bool Poplam(const eng::TemplateRef& szablon, eng::GameObject& czesc);

  void Fields(eng::FieldVisitor& v) override;
  static void Methods(eng::MethodTable& t);
  void Awake() override;

 private:
  void NaGraczu(eng::GameObject& touched, eng::Vec3 P);
  // One impact sound drawn at random, on the second bank.
  void Uderzenie(float vol);
};
