#pragma once
// A shadow that keeps a fixed distance below what casts it.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

class FallowCien : public eng::Component {
 public:
  eng::Ref<eng::Transform> Target;
  float Odlegkosc = 4;

  void Fields(eng::FieldVisitor& v) override;
  void Update() override;
};
