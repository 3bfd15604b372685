#pragma once
// A pooled thing the run hub puts back once it has left the screen.
#include "platform/core/Component.h"

class ObiektMojejPooli : public eng::Component {
 public:
  void OnSpawned() override;
};
