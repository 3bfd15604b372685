#pragma once
// The running archer's brain. For now only the three entry points its figure's
// animation events reach through PodajFunkcje; the archer's behaviour comes later.
#include "platform/core/Component.h"

class Z_ind_Behave : public eng::Component {
 public:
  void Strzelam() {}
  void FireEnd() {}
  void Laduje() {}
};
