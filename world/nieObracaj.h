#pragma once
// Stays level whatever its holder does.
#include "platform/core/Component.h"

class nieObracaj : public eng::Component {
 public:
  void Update() override;
};
