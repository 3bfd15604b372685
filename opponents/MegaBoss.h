#pragma once
// The great truck at the end of a world. For now it only hears that it was hurt; its
// fight comes with the bosses.
#include "platform/core/Component.h"

class MegaBoss : public eng::Component {
 public:
  // The hurt reaction on a hit that leaves it alive.
  void Dostal();
};
