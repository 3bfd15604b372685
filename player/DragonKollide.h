#pragma once
// Watches the dragon's solid contacts: a tyre it hits rings, and a hard enough hit
// damages the tyre's car.
#include <string>

#include "platform/core/Component.h"

namespace eng {
class Collision2D;
}  // namespace eng

class DragonKollide : public eng::Component {
 public:
  // A tyre hit does damage only above this relative speed.
  static constexpr float kPredkoscUszkodzenia = 15;

  std::string AudioHitMetal = "metal_hit_1";

  void Fields(eng::FieldVisitor& v) override;
  void OnCollisionEnter2D(eng::Collision2D& collision) override;
};
