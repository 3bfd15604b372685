#pragma once
// The results' right panel: the coin total, the run's coins and perfect jumps with their
// badges. Like the left panel it belongs to the main scene and outlives each screen.
#include "platform/core/Component.h"
#include "platform/core/MethodTable.h"
#include "platform/core/Object.h"
#include "platform/tween/TweenHandle.h"

namespace eng {
class Transform;
class UILabel;
}  // namespace eng

class WynikR : public eng::Component {
 public:
  eng::Ref<eng::UILabel> TotalCoinsIle;
  eng::Ref<eng::Transform> SpriteTotalCoins;  // left of the total, by its length
  eng::Ref<eng::UILabel> CoinCollectedIle;
  eng::Ref<eng::Transform> SpriteColectCoins;  // left of the run's coins, by their length
  eng::Ref<eng::Transform> RekordCoinsCol;
  eng::Ref<eng::UILabel> PerfectJumpILe;
  eng::Ref<eng::Transform> RekordJump;
  eng::Ref<eng::Transform> TotalCoinCKont;
  eng::Ref<eng::Transform> CoinCKont;
  eng::Ref<eng::Transform> JumpKont;
  eng::TweenHandle tween1;

  // Slides in from the right.
  void Wysun();
  // Slides out to the right and switches itself off.
  void Schowaj();
  // The coin icons beside their labels, by the labels' lengths.
  void WyrownajMonety();

  void Fields(eng::FieldVisitor& v) override;
  static void Methods(eng::MethodTable& t);
  void OnDisable() override;
};
