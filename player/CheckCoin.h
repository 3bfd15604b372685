#pragma once
// Hides the coins of a set that would stand inside the ground or a building.
#include <array>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/LayerMask.h"
#include "platform/core/Object.h"

namespace eng {
class Collider2D;
class Transform;
}  // namespace eng

class CheckCoin : public eng::Component {
 public:
  std::vector<eng::Ref<eng::Transform>> Coins;
  eng::LayerMask Maska;
  std::array<eng::Collider2D*, 1> Kol{};
  static constexpr float kPromien = 0.2f;

  void Sprawdz();

  void Fields(eng::FieldVisitor& v) override;
  void OnEnable() override;
};
