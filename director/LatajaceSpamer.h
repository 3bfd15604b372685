#pragma once
// A flyer point: the level manager's flyer check uses it once while its segment is
// shown.
#include "platform/core/Component.h"

class LatajaceSpamer : public eng::Component {
 public:
  void OnEnable() override;
  void OnDisable() override;
};
