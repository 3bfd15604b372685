#pragma once
// What the physics sees, drawn over the world: every collider's outline (static green,
// dynamic pink, sleeping grey, kinematic blue, triggers yellow) and every joint's
// anchors, as thin world-space triangles on a sorting layer above everything else.
// Off until switched on (the app's --physics-debug).
#include "platform/core/Engine.h"
#include "platform/render/DrawList.h"

namespace eng {

class PhysicsDebugDraw : public EngineService, public DrawSource {
 public:
  // Above every sorting layer the game uses.
  static constexpr int kSortingLayer = 1 << 20;

  explicit PhysicsDebugDraw(Engine& engine);
  ~PhysicsDebugDraw() override;

  static void SetEnabled(bool on);
  static bool IsEnabled();

  // Outline width in metres.
  float lineWidth = 0.04f;

  void Emit(DrawList& out) override;

 private:
  void Switch(bool on);
  bool on_ = false;
};

}  // namespace eng
