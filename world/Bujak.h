#pragma once
// A sign swinging on its post: every `speed` seconds it heads for the other end of its
// swing and eases there the shorter way round.
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Sequence.h"

namespace eng {
class Transform;
}  // namespace eng

class Bujak : public eng::Component {
 public:
  eng::Ref<eng::Transform> trans;
  float StartAngle = 0;
  float MaxAngle = 15;
  float MinAngle = -15;
  float Angle = 0;  // where it heads
  float speed = 1;
  float smoth = 0;  // where it is
  float Vel = 0;

  eng::Sequence ObracajE();

  void Fields(eng::FieldVisitor& v) override;
  void OnEnable() override;
  void Update() override;
};
