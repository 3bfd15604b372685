#pragma once
// Puts each new building in front of the ones made before it: at creation the shared
// offset grows by 50 and every active renderer of the building is raised by it. The
// offset only grows while the game runs.
#include "platform/core/Component.h"

class IncreaseSortingOrder : public eng::Component {
 public:
  inline static int rendeOrderOffset2 = 0;

  void Awake() override;
};
