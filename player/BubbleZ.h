#pragma once
// The bubble an enemy became: it pops up to its size and drifts slowly right and up, the
// enemy's figure turning inside it, until it is shot.
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/tween/TweenHandle.h"

namespace eng {
class Rigidbody2D;
class Transform;
}  // namespace eng
class EnemyLife;

class BubbleZ : public eng::Component {
 public:
  eng::Ref<eng::Transform> Bombel;
  eng::Ref<EnemyLife> EnemyLSkr;
  eng::Ref<eng::Rigidbody2D> MyRig;
  float H = 1, V = 0.3f;  // the drift
  eng::TweenHandle tween;

  void Fields(eng::FieldVisitor& v) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
};
