#pragma once
// A roof's link for the building generator: its vector sprites go into the building's
// wall list, its shadow is stretched to the building's height. No behaviour of its own.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace eng {
class Renderer;
class Transform;
}  // namespace eng

class Dach : public eng::Component {
 public:
  std::vector<eng::Ref<eng::Renderer>> SprajtSVG;
  std::vector<eng::Ref<eng::Transform>> DachPoz;  // not used
  eng::Ref<eng::Transform> Shadow;

  void Fields(eng::FieldVisitor& v) override;
};
