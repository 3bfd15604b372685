#pragma once
// A flying arrow picture: plays its flight and goes ten seconds later, back to the world
// pool when it came from there.
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Sequence.h"

namespace eng {
class Animator;
}  // namespace eng

class StrzalaAnim : public eng::Component {
 public:
  eng::Ref<eng::Animator> Anim;
  bool Spamowany = false;

  void Fields(eng::FieldVisitor& v) override;
  void OnEnable() override;
  void OnSpawned() override;

 private:
  eng::Sequence UsunE();
};
