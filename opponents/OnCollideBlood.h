#pragma once
// A body that leaves a blood splash where it lands hard on the ground or on bricks.
#include "platform/core/Component.h"

class OnCollideBlood : public eng::Component {
 public:
  static constexpr float kPredkosc = 6;

  void OnCollisionEnter2D(eng::Collision2D& c) override;
};
