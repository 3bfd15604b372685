#pragma once
// The run hub's periodic loops: every 3 s the run time, the spawn checks, the removal of
// passed segments and the off-screen clean-up of pooled objects; every 8 s the zombie
// check. The counters they keep are the hub's fields.
#include "platform/core/Sequence.h"

namespace eng {
class Transform;
}

class Master;

class HubLoops {
 public:
  explicit HubLoops(Master& m) : m_(m) {}

  eng::Sequence SprawdzamMojaPoole();
  // The zombie check every 8 s; the run start starts it on the flow manager.
  eng::Sequence SprawdzaCzySpZombi();
  // Lists a pooled object for the off-screen clean-up (once, however often it asks).
  void ZapiszObiektPooli(eng::Transform& t);

 private:
  void KrokPetli();
  void CzyscPoole();
  Master& m_;
};
