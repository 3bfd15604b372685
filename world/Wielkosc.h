#pragma once
// A size noted in the level data for the level's designers; nothing reads it in play.
#include "platform/core/Component.h"

class Wielkosc : public eng::Component {
 public:
  float Szerokosc = 0;
  float Wysokosc = 0;

  void Fields(eng::FieldVisitor& v) override;
};
