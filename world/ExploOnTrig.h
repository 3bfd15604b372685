#pragma once
// A trigger that sets off a blast when a vehicle or a wall touches it (a loose gas
// bottle, say), then rests 0.4 s. It fires on entry: placed against a wall it would blast
// every 0.4 s.
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Sequence.h"

namespace eng {
class Collider2D;
}  // namespace eng

class ExploOnTrig : public eng::Component {
 public:
  eng::Ref<eng::Collider2D> Kol;  // its enabled state arms the trigger

  void Fields(eng::FieldVisitor& v) override;
  void Awake() override;
  void OnTriggerEnter2D(eng::Collider2D& other) override;

 private:
  eng::Sequence Odpoczynek();
};
