#pragma once
// A vector sprite tinted wall × its own editor colour, at once and with every change.
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace eng {
class Renderer;
}  // namespace eng

class PodajKolorSVG : public eng::Component {
 public:
  eng::Ref<eng::Renderer> MojSprajt;
  eng::Color MojKolor;

  void Fields(eng::FieldVisitor& v) override;
  void OnEnable() override;
  void OnDisable() override;
};
