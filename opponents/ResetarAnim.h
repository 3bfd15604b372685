#pragma once
// The simpler corpse: it takes the dead enemy's skin, spins in the air ("DethRot") and
// plays one death animation at its first landing, with a knock at every impact.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/LayerMask.h"
#include "platform/core/Object.h"
#include "platform/core/Sequence.h"

namespace eng {
class Rigidbody2D;
class SkeletonAnimation;
}  // namespace eng

class ResetarAnim : public eng::Component {
 public:
  eng::Ref<eng::SkeletonAnimation> skeletonAnim;
  eng::LayerMask PodlozeMAska;
  std::vector<std::string> AnimDeth;
  std::string HitSound;

  bool gotowy = false;
  int ileRazy = 0;

  void Fields(eng::FieldVisitor& v) override;
  void Awake() override;
  void OnSpawned() override;
  void OnCollisionEnter2D(eng::Collision2D& c) override;

 private:
  eng::Sequence UzbrojE();
  eng::Ref<eng::Rigidbody2D> Rig;
};
