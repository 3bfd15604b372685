#pragma once
// A companion dragon with its own engine: the camera keeps it in view, and it is pulled
// back towards the player whenever it strays more than 3 to either side.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace eng {
class Transform;
}
class DragEngin;

class DragonChild : public eng::Component {
 public:
  static constexpr float kLuz = 3;       // how far it may stray sideways
  static constexpr float kCiagnie = 50;  // the pull back

  eng::Ref<DragEngin> DragEngSkr;
  eng::Ref<eng::Transform> trans;

  // Whether a companion at `x` is pulled towards a player at `graczX`.
  static bool Ciagnie(float x, float graczX);

  void Fields(eng::FieldVisitor& v) override;
  void Awake() override;
  void Start() override;
  void OnDisable() override;
  void Update() override;
};
