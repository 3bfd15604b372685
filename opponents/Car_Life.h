#pragma once
// The shared life of a vehicle: cars, flying vehicles, boss herds and boss parts.
//
// For now the value itself; the damage overlays, break-off parts and the floating
// health bar come with the vehicles.
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/MethodTable.h"

class Car_Life : public eng::Component {
 public:
  float CarLife = 1;  // full life
  float LifeT = 1;
  eng::Color MojKolor{1, 1, 1, 1};  // tint of scraps and splinters

  float Life() const { return LifeT; }
  // 0.05 or less counts as none left.
  void SetLife(float value);

  void Fields(eng::FieldVisitor& v) override;
  void Awake() override;
  void OnSpawned() override;
  static void Methods(eng::MethodTable& t);
};
