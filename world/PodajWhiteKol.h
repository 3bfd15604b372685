#pragma once
// A lit sprite that keeps its own hue and takes the window light's alpha with each change.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace eng {
class Renderer;
}  // namespace eng

class PodajWhiteKol : public eng::Component {
 public:
  eng::Ref<eng::Renderer> MojSprajt;

  void Fields(eng::FieldVisitor& v) override;
  void OnEnable() override;
  void OnDisable() override;
};
