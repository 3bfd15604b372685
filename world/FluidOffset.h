#pragma once
// Counts a fluid surface into the run hub while it is in the world: one more when first
// active, one fewer at every disable.
#include "platform/core/Component.h"

class FluidOffset : public eng::Component {
 public:
  void Awake() override;
  void OnDisable() override;
};
