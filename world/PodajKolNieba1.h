#pragma once
// A sprite in the colour of the far sky band, from the next change on.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace eng {
class Renderer;
}  // namespace eng

class PodajKolNieba1 : public eng::Component {
 public:
  eng::Ref<eng::Renderer> MojSprajt;

  void Fields(eng::FieldVisitor& v) override;
  void OnEnable() override;
  void OnDisable() override;
};
