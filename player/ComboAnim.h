#pragma once
// The brain caption of a kill and the medal caption of a perfect jump: it pops up over
// the place, then flies into the interface (the brains counter, or the next star of the
// perfect-jump window).
// Both run on real time: slow motion and pause do not hold them back. A caption taken
// away before it arrives counts nothing.
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Sequence.h"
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
  int Przyloty = 0;  // arrivals, for the checks

  // The caption's place on the interface, by axis (z stays 0).
  float PozX() const;
  void SetPozX(float x);
  float PozY() const;
  void SetPozY(float y);
  // Where it flies to: the brains label, or the star its arrival lights.
  eng::Vec3 Cel() const;

  void Fields(eng::FieldVisitor& v) override;
  void OnEnable() override;
  void OnSpawned() override;
  void OnDisable() override;

 private:
  eng::Sequence LotE();
  void Przylot();
};
