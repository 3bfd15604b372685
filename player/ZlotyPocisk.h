#pragma once
// The medal bomb's gold shot, for now a plain one: it falls, bursts in a small blast
// where it lands and goes back to the world pool.
#include "platform/core/Component.h"

class ZlotyPocisk : public eng::Component {
 public:
  float Wielkosc = 2;  // the blast's size
  bool Wybuchl = false;

  void Fields(eng::FieldVisitor& v) override;
  void OnEnable() override;
  void OnCollisionEnter2D(eng::Collision2D& c) override;
};
