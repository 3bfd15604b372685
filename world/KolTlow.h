#pragma once
// A bouncer: a body touching it goes straight up at half its speed.
#include "platform/core/Component.h"

class KolTlow : public eng::Component {
 public:
  void OnCollisionEnter2D(eng::Collision2D& c) override;
};
