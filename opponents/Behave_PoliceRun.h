#pragma once
// The police runner: the gunman's brain, but before it fires it waits, shows the "!"
// badge over itself and takes aim.
#include "opponents/EnemyBehave.h"

class Behave_PoliceRun : public EnemyBehave {
 public:
  static constexpr double kZwloka = 0.5;  // each step of the attack

 protected:
  eng::Sequence FireE() override;
};
