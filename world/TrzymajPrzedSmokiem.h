#pragma once
// Keeps a vehicle on screen a little ahead of the dragon: it drives to `Odstep` units in
// front of it and holds there, so that a fight with it can be fought to the end.
#include "platform/core/Component.h"

class TrzymajPrzedSmokiem : public eng::Component {
 public:
  float Odstep = 7;
  float Reakcja = 3;  // how hard it closes the gap, per second

  void Fields(eng::FieldVisitor& v) override;
  void FixedUpdate() override;
};
