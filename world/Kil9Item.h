#pragma once
// A zone that clears away what falls into it: killer items go, other debris drops to the
// neutral layer and breaks nothing more; with ZabijakZomb it also kills the enemies that
// walk in.
#include "platform/core/Component.h"

class Kil9Item : public eng::Component {
 public:
  bool ZabijakZomb = false;

  void Fields(eng::FieldVisitor& v) override;
  void OnTriggerEnter2D(eng::Collider2D& other) override;
};
