#pragma once
// The brain caption of a kill and the medal caption of a perfect jump: it pops up over
// the place, then flies into the interface (the brains counter, or the next star of the
// perfect-jump window).
//
// For now it takes its place from the run hub when it is enabled and stands there; the
// hop and the flight come with the combos.
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/tween/TweenHandle.h"

namespace eng {
class Transform;
}  // namespace eng

class ComboAnim : public eng::Component {
 public:
  eng::Ref<eng::Transform> Label;
  bool ComboMedal = false;  // a medal caption, not a brain
  float TimeWyskok = 0.8f;
  float TimePrzerwa = 0.71f;
  float TimeX = 0.6f;
  float TimeY = 0.5f;
  eng::Vec3 Poz;  // the world point it started from
  int Ktory = 0;  // the star it lights
  eng::TweenHandle tween, AnimX, AnimY;

  void Fields(eng::FieldVisitor& v) override;
  void OnEnable() override;
  void OnSpawned() override;
  void OnDisable() override;
};
