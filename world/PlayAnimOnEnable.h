#pragma once
// A little picture animation that starts from its beginning whenever it is shown.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace eng {
class Animation;
}  // namespace eng

class PlayAnimOnEnable : public eng::Component {
 public:
  eng::Ref<eng::Animation> Anim;

  void Fields(eng::FieldVisitor& v) override;
  void OnEnable() override;
};
