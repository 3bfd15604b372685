#pragma once
// A killing zone: a loose body of layer 16 striking it ends the dragon's life. What lies
// on layer 16 is up to the scene.
#include "platform/core/Component.h"

class Zabijak : public eng::Component {
 public:
  void OnCollisionEnter2D(eng::Collision2D& c) override;
};
