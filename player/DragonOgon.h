#pragma once
// One segment of the dragon's tail: it follows the segment before it (the first one
// follows the dragon), stiffer the faster the dragon flies. Once active it leaves the
// dragon's hierarchy, so whoever removes the dragon removes the segments too.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace eng {
class Renderer;
class Rigidbody2D;
class Transform;
}  // namespace eng

class DragonOgon : public eng::Component {
 public:
  std::vector<eng::Ref<eng::Renderer>> MojeSprahty;  // flash red with the body
  std::vector<eng::Ref<eng::Renderer>> MyRozw2D;     // its cracks
  eng::Ref<eng::Rigidbody2D> HeadRig;                // the dragon's body, set by Player
  eng::Ref<eng::Transform> target;
  eng::Ref<eng::Transform> targetRot;
  float Angle = 0;
  float Vel2 = 0;
  eng::Vec3 Vel;
  eng::Ref<eng::Rigidbody2D> Rig;  // may be absent
  float Moznik = 0.7f;
  float demp = 0.14f;
  eng::Vec2 PodajV;
  bool Zabity = false;  // set at death: the segment stops following

  void Fields(eng::FieldVisitor& v) override;
  void Awake() override;
  void Update() override;
  void FixedUpdate() override;
};
