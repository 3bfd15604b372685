#pragma once
// A tiled sprite tinted wall × the colour it had at creation, from the next change on; reuse from a
// pool keeps that first colour.
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace eng {
class Renderer;
}  // namespace eng

class PodajTiledKolorSet : public eng::Component {
 public:
  eng::Ref<eng::Renderer> MojSprajt;
  eng::Color MojKolor;

  void Fields(eng::FieldVisitor& v) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
};
