#pragma once
// The drive of a herd of animals. For now what the herd's life writes when it runs out:
// the herd stops for good. The herd's run comes with the animals.
#include "platform/core/Component.h"

class Animal_Engin : public eng::Component {
 public:
  enum class State { RunR = 0, Stop = 1, RunL = 2, Jump = 3, Start = 4 };

  bool Stop = false;
  State MyState = State::Stop;
};
