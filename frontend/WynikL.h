#pragma once
// The results screen's left panel: what this run reached (distance, coins, brains).
#include "platform/core/Component.h"
#include "platform/core/MethodTable.h"
#include "platform/core/Object.h"
#include "platform/tween/TweenHandle.h"

namespace eng {
class UILabel;
}  // namespace eng

class WynikL : public eng::Component {
 public:
  eng::Ref<eng::UILabel> Dystans;
  eng::Ref<eng::UILabel> Monety;
  eng::Ref<eng::UILabel> Mozgi;
  eng::TweenHandle Slajd;

  // Slides the panel out to the left and switches it off.
  void Schowaj();

  void Fields(eng::FieldVisitor& v) override;
  static void Methods(eng::MethodTable& t);
};
