#pragma once
// The results screen's right panel: the coin total with its coin icon.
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
  eng::Ref<eng::Transform> SpriteTotalCoins;  // the coin icon, left of the total
  eng::Ref<eng::UILabel> TotalCoinsIle;
  eng::TweenHandle Slajd;

  // Slides the panel out to the right and switches it off.
  void Schowaj();

  void Fields(eng::FieldVisitor& v) override;
  static void Methods(eng::MethodTable& t);
};
