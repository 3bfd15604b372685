#pragma once
// A racer point. Racers come from the object spawners of the segments, so this point
// only looks for the level manager and registers nothing.
#include "platform/core/Component.h"

class JezdzikSpamer : public eng::Component {
 public:
  void OnEnable() override;
  void OnDisable() override;
};
