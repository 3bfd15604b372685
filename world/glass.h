#pragma once
// A pane of glass: anything flying, driving or the dragon shatters it, leaving a scrap
// mark on the wall behind.
#include "platform/core/Component.h"

class glass : public eng::Component {
 public:
  void OnTriggerEnter2D(eng::Collider2D& other) override;
};
