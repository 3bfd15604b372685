#pragma once
// A sprite tinted wall × its own colour, which it takes from the sprite once, at creation.
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace eng {
class Renderer;
}  // namespace eng

class PodajKolorSet : public eng::Component {
 public:
  eng::Ref<eng::Renderer> MojSprajt;
  eng::Color MojKolor;

  void Fields(eng::FieldVisitor& v) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
};
