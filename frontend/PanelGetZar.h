#pragma once
// The panel that drops in at the run's end when the tower's bulb was won: how many of
// the world's six bulbs that makes, and the bulb's flourish.
#include "platform/core/Component.h"
#include "platform/core/MethodTable.h"
#include "platform/core/Object.h"
#include "platform/core/Sequence.h"

namespace eng {
class Animator;
class Transform;
class UILabel;
}  // namespace eng

class PanelGetZar : public eng::Component {
 public:
  eng::Ref<eng::Animator> Anim;  // plays "getZarowka" when the panel has an animator
  eng::Ref<eng::UILabel> tekst2;
  eng::Ref<eng::Transform> Zarowka;  // the big bulb, which flourishes without an animator
  bool Zagrane = false;              // the flourish has played

  void PlayEfekt();

  void Fields(eng::FieldVisitor& v) override;
  static void Methods(eng::MethodTable& t) { t.Add("PlayEfekt", &PanelGetZar::PlayEfekt); }

 private:
  eng::Sequence Efekt();
};
