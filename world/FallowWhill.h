#pragma once
// A picture that rides along with a wheel at the sideways distance it was placed at,
// turning with it.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

class FallowWhill : public eng::Component {
 public:
  eng::Ref<eng::Transform> trans;
  eng::Ref<eng::Transform> FaloowTrans;
  float OddestX = 0;

  void Fields(eng::FieldVisitor& v) override;
  void Awake() override;
  void Update() override;
};
