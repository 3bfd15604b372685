#pragma once
// Stands where another object stands and turns as it turns, every physics step.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

class NasladujRuchy : public eng::Component {
 public:
  eng::Ref<eng::Transform> target;

  void Fields(eng::FieldVisitor& v) override;
  void FixedUpdate() override;
};
