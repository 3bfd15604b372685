#pragma once
// The wall-scrap mark: spawned where the dragon or a bullet eats into a wall, it leaves
// its scrap decal and brick debris there and goes back to the world pool.
//
// For now it only goes back after its 0.2 s; the wall probes, the decal and the debris
// come with the breakable props.
#include <array>

#include "core/AudioEvent.h"
#include "platform/core/Assets.h"
#include "platform/core/Component.h"

namespace eng {
class Collider2D;
}  // namespace eng

class Kaswonik : public eng::Component {
 public:
  eng::AssetRef<AudioEvent> AfallBrick;
  eng::AssetRef<AudioEvent> AudioGass;
  std::array<eng::Collider2D*, 1> kol{}, kol2{}, kolRoz{};
  uint32_t maska = 0, maska2 = 0, MaskaRozw = 0;

  void Fields(eng::FieldVisitor& v) override;
  void OnSpawned() override;

 private:
  eng::Sequence ZnakE();
};
