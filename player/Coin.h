#pragma once
// One yellow or blue coin. Coins are switched off when taken, never destroyed; a coin
// of a set tells the set when it is taken, and the set's last coin taken without a
// magnet is a perfect jump.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace eng {
class Collider2D;
}  // namespace eng
class ZestMonet;

class Coin : public eng::Component {
 public:
  eng::Ref<ZestMonet> ZestawMonetYellow;  // the set it belongs to, or none
  eng::Vec3 StartLocPoz;
  eng::Ref<eng::Collider2D> Kol;
  bool SlabyProc = false;  // a slow device: the shine does not run
  // Kept for the coin-set tool; the game does not read them.
  std::string ZestawMonetSkr;
  int KtoryZestaw = 0;
  bool Blue = false;

  void Fields(eng::FieldVisitor& v) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
};
