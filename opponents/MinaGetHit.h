#pragma once
// A mine's own weakness: a vehicle, debris or a loose body hitting it blows it up with a
// large blast, once.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

class MinaGetHit : public eng::Component {
 public:
  eng::Ref<eng::GameObject> DoWylaczenia;

  void Fields(eng::FieldVisitor& v) override;
  void OnTriggerEnter2D(eng::Collider2D& other) override;
};
