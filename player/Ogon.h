#pragma once
// A tail piece that sweeps loose bodies along with it.
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace eng {
class Transform;
}  // namespace eng

class Ogon : public eng::Component {
 public:
  eng::Ref<eng::Transform> trans;
  eng::Vec3 LastPoz;
  eng::Vec3 Poz;
  eng::Vec3 Predkosc;

  void Awake() override;
  void Update() override;
  void OnCollisionStay2D(eng::Collision2D& c) override;
};
