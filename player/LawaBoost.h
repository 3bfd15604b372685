#pragma once
// The lava boost: a burst of speed with its own trails, smoke and sounds once the
// blue-coin meter is full.
//
// For now only the entries the dragon and the run statistics call, with the least
// behaviour: the visuals switch the boost trail on and off, the boost itself only marks
// that it was asked for.
#include "platform/core/Component.h"
#include "platform/core/MethodTable.h"
#include "platform/core/Object.h"

class LawaBoost : public eng::Component {
 public:
  float Czas = 10;  // the boost lasts Czas - 5 s
  float MaxSpeed = 20;
  int Starty = 0;  // boosts asked for, for the checks
  bool EfektWlaczony = false;

  void StartBoost();
  void WlaczEfektWizual();
  void ZamknijEfektWizual();

  void Fields(eng::FieldVisitor& v) override;
  static void Methods(eng::MethodTable& t);
};
