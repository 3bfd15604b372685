#pragma once
// Particles that keep their real speed while the game is in slow motion.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace eng {
class ParticleSystem;
}  // namespace eng

class UnscaledTimeParticle : public eng::Component {
 public:
  eng::Ref<eng::ParticleSystem> Part;

  void Fields(eng::FieldVisitor& v) override;
  void Start() override;
  void Update() override;

 private:
  // The system and its children with the clock each runs on when the game is not slowed.
  std::vector<std::pair<eng::Ref<eng::ParticleSystem>, bool>> systemy_;
};
