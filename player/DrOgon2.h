#pragma once
// A tail segment of a small dragon: it trails the segment (or dragon) before it, turning
// with it, the tighter the faster the player runs.
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace eng {
class Transform;
}  // namespace eng

class DrOgon2 : public eng::Component {
 public:
  eng::Ref<eng::Transform> target;
  eng::Ref<eng::Transform> trans;
  float Angle = 0, Vel2 = 0;
  eng::Vec3 Vel;
  float demp = 0.1f;
  float Moznik = 0.7f;
  eng::Vec3 PodajV;

  void Fields(eng::FieldVisitor& v) override;
  void Awake() override;
  void Start() override;
  void Update() override;
  void FixedUpdate() override;
};
