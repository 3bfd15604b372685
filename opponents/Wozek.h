#pragma once
// The cart enemy: leaving play through the pool frees its place among the ground
// enemies at once, and the zombie check may send the next one.
#include "platform/core/Component.h"

class Wozek : public eng::Component {
 public:
  void OnDespawned() override;
};
