#pragma once
// Spawns a template every 1 to 3 s while the point lies off screen (beyond the right
// edge, or the left one), up to a number of times.
#include "platform/core/Assets.h"
#include "platform/core/Component.h"
#include "platform/core/Sequence.h"

class SpObiektJesli : public eng::Component {
 public:
  eng::TemplateRef ObiektDospamowanie;
  bool zPrawej = true;
  int MaxLiczba = 20;

  void Fields(eng::FieldVisitor& v) override;
  void Start() override;

 private:
  eng::Sequence SpamujE();
};
