#pragma once
// Glowing droplets from a leaking barrel: a droplet landing on the ground or a building
// splashes green, plays a splash and leaves a glowing puddle; anything else it meets
// takes nothing.
#include <vector>

#include "platform/core/Assets.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/render/ParticleTypes.h"

namespace eng {
class GameObject;
class ParticleSystem;
}  // namespace eng

class PartRaioAktiv : public eng::Component {
 public:
  eng::Ref<eng::ParticleSystem> part;
  std::vector<eng::ParticleCollisionEvent> collisionEvents;
  eng::TemplateRef PlamaLawaPref;  // the puddle

  // The droplets met `other`.
  void Zderzenie(eng::GameObject& other);

  void Fields(eng::FieldVisitor& v) override;
  void Awake() override;
};
