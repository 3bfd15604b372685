#pragma once
// Stretched upright as far as a marker stands above or below it (a rope to its weight).
#include "platform/core/Component.h"
#include "platform/core/Object.h"

class SkaleOdl : public eng::Component {
 public:
  eng::Ref<eng::Transform> Target2;

  void Fields(eng::FieldVisitor& v) override;
  void Update() override;
};
