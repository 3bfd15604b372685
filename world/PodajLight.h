#pragma once
// A lamp glass or lit window: it takes the window light with each change.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace eng {
class Renderer;
}  // namespace eng

class PodajLight : public eng::Component {
 public:
  eng::Ref<eng::Renderer> MojSprajt;

  void Fields(eng::FieldVisitor& v) override;
  void OnEnable() override;
  void OnDisable() override;
};
