#pragma once
// A coloured glow: it keeps its own hue, fades with the glow's alpha and goes dark by day.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace eng {
class Renderer;
}  // namespace eng

class PodajGlowKol : public eng::Component {
 public:
  eng::Ref<eng::Renderer> MojSprajt;

  void Fields(eng::FieldVisitor& v) override;
  void OnEnable() override;
  void OnDisable() override;
};
