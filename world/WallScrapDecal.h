#pragma once
// The jagged hole bitten into a wall by the dragon or a blast. Its small trigger on the
// broken-area layer tells later bites that this spot is already broken; each one placed
// is counted for the run's summary.
#include "platform/core/Component.h"

class WallScrapDecal : public eng::Component {
 public:
  void OnSpawned() override;
};
