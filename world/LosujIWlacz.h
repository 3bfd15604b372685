#pragma once
// A prop with several looks as children: each time it is shown, one look at random.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

class LosujIWlacz : public eng::Component {
 public:
  std::vector<eng::Ref<eng::Transform>> Childs;

  void Fields(eng::FieldVisitor& v) override;
  void OnEnable() override;

 private:
  void ZbierzDzieci();
};
