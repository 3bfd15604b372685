#pragma once
// Spins steadily about its own z axis.
#include "platform/core/Component.h"

class roateZ : public eng::Component {
 public:
  float speed = 10;  // degrees per second

  void Fields(eng::FieldVisitor& v) override;
  void Update() override;
};
