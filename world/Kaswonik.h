#pragma once
// The wall-scrap mark: spawned where the dragon or a pane of glass eats into a wall. Over
// an area already broken it leaves nothing; over a brick wall it bites a scrap decal with
// bricks in the wall's colour, over a glassy wall one with bluish shards; either way it
// goes back to the world pool 0.2 s later, and the decal stays.
#include <array>

#include "core/AudioEvent.h"
#include "platform/core/Assets.h"
#include "platform/core/Component.h"
#include "platform/core/LayerMask.h"
#include "platform/core/Math.h"
#include "platform/core/Sequence.h"

namespace eng {
class Collider2D;
}  // namespace eng

class Kaswonik : public eng::Component {
 public:
  eng::AssetRef<AudioEvent> AfallBrick;
  eng::AssetRef<AudioEvent> AudioGass;
  std::array<eng::Collider2D*, 1> kol{}, kol2{}, kolRoz{};  // point-query buffers
  eng::LayerMask maska;                                     // brick walls
  eng::LayerMask maska2;                                    // glassy walls
  eng::LayerMask MaskaRozw;                                 // already broken areas

  void Fields(eng::FieldVisitor& v) override;
  void OnSpawned() override;

 private:
  eng::Sequence ZnakE();
  void Znak(eng::Vec3 p);
};
