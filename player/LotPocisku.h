#pragma once
// A bullet's flight: as it comes out of the barrel its body is sent along the bullet's
// own x axis at `Predkosc`; from then on the physics carries it.
#include "platform/core/Component.h"

class LotPocisku : public eng::Component {
 public:
  float Predkosc = 25;

  void Fields(eng::FieldVisitor& v) override;
  void OnSpawned() override;
  void Start() override;

 private:
  void Wystrzel();
  bool wystrzelony_ = false;
};
