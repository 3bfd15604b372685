#pragma once
// One lightning strike of the finger dragon: a bolt falls from high above onto its point
// in a fifth of a second and blows up what stands there.
#include <string>

#include "core/AudioEvent.h"
#include "platform/core/Assets.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/tween/Tween.h"

namespace eng {
class ParticleSystem;
class Transform;
}  // namespace eng

class Piorun : public eng::Component {
 public:
  static constexpr float kWysokosc = 50;
  static constexpr float kCzasSpadania = 0.2f;

  eng::Ref<eng::ParticleSystem> PArt;
  eng::Ref<eng::Transform> Trail;  // the bolt
  eng::TweenHandle Tewwwen;
  eng::AssetRef<AudioEvent> Explo;
  std::string AuioBum = "zarowkaBOm";
  int Uderzenia = 0;  // impacts so far, for the checks

  // The impact, when the bolt arrives.
  void NaKoniec();

  void Fields(eng::FieldVisitor& v) override;
  void OnEnable() override;
  void OnDisable() override;
};
