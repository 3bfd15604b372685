#pragma once
// A debris figure, drawn in grey so that it reads as rubble.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace eng {
class SkeletonAnimation;
}  // namespace eng

class Odlamki : public eng::Component {
 public:
  eng::Ref<eng::SkeletonAnimation> skeletonAnim;

  void Fields(eng::FieldVisitor& v) override;
  void Start() override;
};
