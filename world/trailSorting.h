#pragma once
// Gives a trail line its sorting order, then its layer, when first active.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace eng {
class TrailRenderer;
}  // namespace eng

class trailSorting : public eng::Component {
 public:
  eng::Ref<eng::TrailRenderer> Trail;
  int SortingOrder = 0;
  std::string SortingLayerName;

  void Fields(eng::FieldVisitor& v) override;
  void Awake() override;
};
