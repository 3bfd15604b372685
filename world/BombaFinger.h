#pragma once
// The finger dragon's eraser: while its object is on, bricks it touches are switched off.
#include "platform/core/Component.h"

namespace eng {
class Collider2D;
}  // namespace eng

class BombaFinger : public eng::Component {
 public:
  void OnTriggerEnter2D(eng::Collider2D& other) override;
};
