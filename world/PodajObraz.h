#pragma once
// A vehicle part's link to its vehicle's life: what hits the part (the dragon, the
// princess's shots) changes the vehicle's life through it. No behaviour of its own.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

class Car_Life;

class PodajObraz : public eng::Component {
 public:
  eng::Ref<Car_Life> CarLifeSkr;

  void Fields(eng::FieldVisitor& v) override;
};
