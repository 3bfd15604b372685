#pragma once
// One trigger part of a demolishable building (a brick cell the dragon digs out, a
// shop front that breaks): whatever switches it off tells the building, which comes
// down once every part is off.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

class BudynekDoRozw;

class KolBud : public eng::Component {
 public:
  // The building this part holds up; the building sets it when it first becomes active.
  eng::Ref<BudynekDoRozw> BudSkr;

  void OnDisable() override;
};
