#pragma once
// A bridge span: the planks under one holder (MostKont), which it finds on its parent
// when it is made.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

class MostKont;

class Most : public eng::Component {
 public:
  eng::Ref<MostKont> mostKontSkr;

  void Fields(eng::FieldVisitor& v) override;
  void Awake() override;
};
