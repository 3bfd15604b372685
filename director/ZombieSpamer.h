#pragma once
// A zombie point: the level manager's zombie check uses it once while its segment is
// shown.
#include "platform/core/Component.h"

class ZombieSpamer : public eng::Component {
 public:
  void OnEnable() override;
  void OnDisable() override;
};
