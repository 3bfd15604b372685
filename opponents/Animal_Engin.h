#pragma once
// The drive of a herd of animals. For now only the sprint a hit sets off: the herd's
// extra speed and the value a horned hit sets it to. The herd's running comes with the
// herds.
#include "platform/core/Component.h"

class Animal_Engin : public eng::Component {
 public:
  float ExtraSpeed = 0;
  float ExtraSpeedSet = 10;

  void Fields(eng::FieldVisitor& v) override;
};
