#pragma once
// The interface icon of a taken coin (or a blue coin) that flies from where the coin was
// to its counter; the run hub spawns it in the interface pool and puts it over the coin.
//
// For now it stays where it was put for its short life; the flight to the counter comes
// with the coin collection.
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace eng {
class Transform;
}  // namespace eng

class CoinAnim : public eng::Component {
 public:
  eng::Vec3 EndPoz;
  eng::Ref<eng::Transform> trans;
  int Rodzaj = 0;  // 0 a coin, 1 a blue coin

  void Fields(eng::FieldVisitor& v) override;
  void Awake() override;
  void OnEnable() override;
};
