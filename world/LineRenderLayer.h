#pragma once
// Gives a line its sorting layer, then its order, when first active.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace eng {
class LineRenderer;
}  // namespace eng

class LineRenderLayer : public eng::Component {
 public:
  eng::Ref<eng::LineRenderer> RenderLine;
  std::string LayerName = "Plan2_CarBack";
  int OrderInLayer = 1;

  void Fields(eng::FieldVisitor& v) override;
  void Awake() override;
};
