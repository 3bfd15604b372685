#pragma once
// A building's window-pane container: each time the pool hands the building out again,
// every pane (every descendant) is switched back on; the container itself is left alone.
#include "platform/core/Component.h"

class SzybyKont : public eng::Component {
 public:
  void OnSpawned() override;
};
