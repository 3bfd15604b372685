#pragma once
// Gives a sprite the sorting order of a mesh, when first active.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace eng {
class Renderer;
}  // namespace eng

class KopiujOrdLayer : public eng::Component {
 public:
  eng::Ref<eng::Renderer> Mesh;
  eng::Ref<eng::Renderer> MojSprajt;

  void Fields(eng::FieldVisitor& v) override;
  void Awake() override;
};
