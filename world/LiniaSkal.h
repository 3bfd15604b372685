#pragma once
// A rope or beam stretched between two joints: it stands at their middle, points from the
// first to the second and is as long as they are apart.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

class LiniaSkal : public eng::Component {
 public:
  eng::Ref<eng::Transform> Zlacze1;
  eng::Ref<eng::Transform> Zlacze2;
  float factor = 1;
  float Odl = 0;  // the joints' distance in the last frame

  void Fields(eng::FieldVisitor& v) override;
  void Update() override;
};
