#pragma once
// The mega boss's spawner. While it hides it hands itself to the run hub to be held
// back whenever it is well off screen; the hub sets JestemGotowyDoSpam when it lets it
// go, and enabled with that flag it comes on screen to attack.
//
// For now the hiding watch; the attack comes with the mega boss.
#include "platform/core/Component.h"
#include "platform/core/MethodTable.h"
#include "platform/core/Sequence.h"

class MegaBossSpamer : public eng::Component {
 public:
  bool JestemGotowyDoSpam = false;

  eng::Sequence UkrywanieE();

  void Fields(eng::FieldVisitor& v) override;
  void OnEnable() override;
};
