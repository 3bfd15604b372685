#pragma once
// The store's first-purchase hint: a hand on the red dragon's armour button over a dark
// mask, shown while that armour is at level 0 and the player has 50 coins or more. The
// store's other buttons do not take clicks meanwhile; a click on the hint ends it.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/MethodTable.h"
#include "platform/core/Object.h"

namespace eng {
class GameObject;
}  // namespace eng

class TutBuy : public eng::Component {
 public:
  static constexpr int kMonety = 50;

  eng::Ref<eng::GameObject> Reka;
  eng::Ref<eng::GameObject> MaskaCzarna;
  eng::Ref<eng::GameObject> SortGroup;  // lifts the pointed button above the mask
  std::vector<eng::Ref<eng::GameObject>> KolBtn;

  // Whether the hint is called for now.
  static bool Potrzebny();
  void OnClick();

  void Fields(eng::FieldVisitor& v) override;
  static void Methods(eng::MethodTable& t) { t.Add("OnClick", &TutBuy::OnClick); }
  void OnEnable() override;

 private:
  void Pokaz(bool on);
};
