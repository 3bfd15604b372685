#pragma once
// Keeps a fluid's surface pattern flowing: its main texture offset climbs by `Speed`
// per second.
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace eng {
class Renderer;
}  // namespace eng

class fluidUpdate : public eng::Component {
 public:
  eng::Vec2 offsFluid;
  float Speed = 5;
  eng::Ref<eng::Renderer> MaterialFuluid;

  void Fields(eng::FieldVisitor& v) override;
  void Update() override;
};
