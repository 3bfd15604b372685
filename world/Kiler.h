#pragma once
// A deadly touch: the dragon's head (or any part, out of head mode) entering the trigger
// is hurt by `MocZabijania`, and the trigger rests for 0.2 s before it hurts again.
// Only the hurt itself so far; throws, debris and breaking come with the other hazards.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Sequence.h"

namespace eng {
class Collider2D;
class Rigidbody2D;
}  // namespace eng

class Kiler : public eng::Component {
 public:
  eng::Ref<eng::Collider2D> Kol;
  eng::Ref<eng::Rigidbody2D> MyRig;
  bool KolidujTylkoZGlowa = true;
  bool WylaczPoKol = false;
  float MocKopniecia = 20;
  bool PartKamienie = false, PartDrewno = false, BigExplo = false, PlazmaSplash = false;
  float MocZabijania = 0.5f;

  void Fields(eng::FieldVisitor& v) override;
  void OnEnable() override;
  void OnTriggerEnter2D(eng::Collider2D& other) override;

 private:
  eng::Sequence PoczkajE();
};
