#pragma once
// Moves itself one level up the hierarchy when created, out of its holder.
#include "platform/core/Component.h"

class OdParentuj : public eng::Component {
 public:
  void Awake() override;
};
