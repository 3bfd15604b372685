#pragma once
// The drive of a herd of animals. For now two things others write: the sprint a horned
// hit sets off (the herd's extra speed and the value the hit sets it to), and the stop
// for good when the herd's life runs out. The herd's running comes with the herds.
#include "platform/core/Component.h"

class Animal_Engin : public eng::Component {
 public:
  enum class State { RunR = 0, Stop = 1, RunL = 2, Jump = 3, Start = 4 };

  float ExtraSpeed = 0;
  float ExtraSpeedSet = 10;
  bool Stop = false;
  State MyState = State::Stop;

  void Fields(eng::FieldVisitor& v) override;
};
