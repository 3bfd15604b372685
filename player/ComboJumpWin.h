#pragma once
// The perfect-jump window: a short stretch in which perfect jumps count up towards a
// reward.
//
// For now only what the run statistics call: the window opens, jumps are counted in
// it, and the reward's effect object is there to be shown.
#include "platform/core/Component.h"
#include "platform/core/MethodTable.h"
#include "platform/core/Object.h"

namespace eng {
class GameObject;
}  // namespace eng

class ComboJumpWin : public eng::Component {
 public:
  bool Wlaczone = false;  // the window is open
  int Nabite = 0;         // perfect jumps counted in it
  eng::Ref<eng::GameObject> PartEfekt;

  void Wlacz();
  void Nabijanie();

  void Fields(eng::FieldVisitor& v) override;
  static void Methods(eng::MethodTable& t);
};
