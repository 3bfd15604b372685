#pragma once
// Scrolls a line's pattern along it: its main texture offset is (3 × game time, 0).
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace eng {
class LineRenderer;
}  // namespace eng

class scrollMaterial : public eng::Component {
 public:
  eng::Ref<eng::LineRenderer> mat;

  void Fields(eng::FieldVisitor& v) override;
  void Update() override;
};
