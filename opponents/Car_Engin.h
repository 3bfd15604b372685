#pragma once
// The drive of an enemy car. For now only what its driver's death asks of it: the car
// is told it has no driver any more. The drive itself comes with the car chases.
#include "platform/core/Component.h"

class Car_Engin : public eng::Component {
 public:
  bool BezKierowcy = false;  // the driver is dead

  // The car rolls on without drive.
  void BrakKierowcy();
};
