#pragma once
// Something that blows up at the first touch: the blast sound, a small explosion, red
// scraps and bubbles, and back to the world pool.
#include "platform/core/Component.h"

class OnKolizExplo : public eng::Component {
 public:
  void OnCollisionEnter2D(eng::Collision2D& c) override;
};
