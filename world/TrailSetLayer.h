#pragma once
// Gives a trail line its sorting layer, then its order, when first active.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace eng {
class TrailRenderer;
}  // namespace eng

class TrailSetLayer : public eng::Component {
 public:
  eng::Ref<eng::TrailRenderer> Trail;
  std::string SortingLayerName;
  int SortingOrder = 0;

  void Fields(eng::FieldVisitor& v) override;
  void Awake() override;
};
