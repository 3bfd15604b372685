#pragma once
// The dragon's enemy trigger: a ground enemy it touches dies at once, and the run
// remembers that the dragon touched one (for the achievements).
#include "platform/core/Component.h"

namespace eng {
class Collider2D;
}  // namespace eng

class PlayerTriger : public eng::Component {
 public:
  void OnTriggerEnter2D(eng::Collider2D& other) override;
};
