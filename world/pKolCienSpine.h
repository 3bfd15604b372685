#pragma once
// The ground shadow of a skeletal figure: half-transparent terrain fill. It joins one
// frame after it is enabled, once the figure is built; a figure still unbuilt then does
// not join until the next enable.
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Sequence.h"

namespace eng {
class SkeletonAnimation;
}  // namespace eng

class pKolCienSpine : public eng::Component {
 public:
  eng::Ref<eng::SkeletonAnimation> SkelAnim;

  void Fields(eng::FieldVisitor& v) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  eng::Sequence DolaczE();
  bool dolaczony_ = false;
};
