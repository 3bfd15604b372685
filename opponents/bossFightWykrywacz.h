#pragma once
// The boss-fight trigger: the dragon reaching it plays the boss-fight cut-in once per
// activation.
#include "platform/core/Component.h"

class bossFightWykrywacz : public eng::Component {
 public:
  void OnTriggerEnter2D(eng::Collider2D& other) override;
};
