#pragma once
// A zone that kills every ground enemy falling into it (the water of a pond), except
// while a story scene plays.
#include "platform/core/Component.h"

class KilerEnemy : public eng::Component {
 public:
  void OnTriggerEnter2D(eng::Collider2D& other) override;
};
