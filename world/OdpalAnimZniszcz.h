#pragma once
// A wreck that falls apart in three beats: back, middle, front.
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Sequence.h"

namespace eng {
class Animator;
}  // namespace eng

class OdpalAnimZniszcz : public eng::Component {
 public:
  eng::Ref<eng::Animator> Anim;

  void Fields(eng::FieldVisitor& v) override;
  void Start() override;

 private:
  eng::Sequence OdpalE();
};
