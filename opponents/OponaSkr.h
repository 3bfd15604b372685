#pragma once
// A tyre's link to its car (tyre colliders are on layer 29 with the tag "O").
#include "platform/core/Component.h"
#include "platform/core/Object.h"

class Car_;

class OponaSkr : public eng::Component {
 public:
  eng::Ref<Car_> CarSkr;

  void Fields(eng::FieldVisitor& v) override;
};
