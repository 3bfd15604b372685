#pragma once
// Smoke that sticks to a burning object: a pooled copy of the run hub's fire smoke that
// stands at a point of its target for a while, then stops smoking.
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace eng {
class ParticleSystem;
class Transform;
}  // namespace eng

class SkokeKonst : public eng::Component {
 public:
  eng::Ref<eng::ParticleSystem> Parti;
  eng::Ref<eng::Transform> Target;
  eng::Vec3 LokalPos;  // in the target's own space
  float jakDlugo = 0;  // seconds

  void Fields(eng::FieldVisitor& v) override;
  void OnSpawned() override;
  void Update() override;

 private:
  eng::Sequence DymE(float czas);
};
