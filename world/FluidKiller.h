#pragma once
// A pit of lava or toxic slime: bodies float on its surface, and the dragon's head or
// body dipping in (while it can be hurt) takes a stain that fades, and the run loses its
// lava-free mark. The stain is made only on a body part that fades stains.
#include "platform/core/Assets.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace eng {
class BuoyancyEffector2D;
class Collider2D;
class Transform;
}  // namespace eng

class FluidKiller : public eng::Component {
 public:
  eng::Ref<eng::Transform> surface;  // the fluid's top
  eng::Ref<eng::BuoyancyEffector2D> EffectorWody;
  eng::TemplateRef PlamaMaz;  // the stain

  void Fields(eng::FieldVisitor& v) override;
  void Awake() override;
  void OnTriggerEnter2D(eng::Collider2D& other) override;
};
