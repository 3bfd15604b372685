#pragma once
// A sprite that takes the wall colour, at once and with every change.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace eng {
class Renderer;
}  // namespace eng

class PodajKolor : public eng::Component {
 public:
  eng::Ref<eng::Renderer> Sprajkt;

  void Fields(eng::FieldVisitor& v) override;
  void OnEnable() override;
  void OnDisable() override;
};
