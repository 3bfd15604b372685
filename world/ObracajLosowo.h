#pragma once
// Spins about its own z axis at a speed and direction drawn when it is created.
#include "platform/core/Component.h"

class ObracajLosowo : public eng::Component {
 public:
  float MaxMocObrotu = 0;  // degrees per second
  float speed = 0;

  void Fields(eng::FieldVisitor& v) override;
  void Awake() override;
  void Update() override;
};
