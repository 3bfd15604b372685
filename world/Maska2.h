#pragma once
// Puts its material's colours on a renderer when first active.
#include "platform/core/Assets.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "world/MaterialMaski.h"

namespace eng {
class Renderer;
}  // namespace eng

class Maska2 : public eng::Component {
 public:
  eng::AssetRef<MaterialMaski> Mat;
  eng::Ref<eng::Renderer> Mesh;

  void Fields(eng::FieldVisitor& v) override;
  void Awake() override;
};
