#pragma once
// A skeletal figure (a vehicle's body) tinted wall × its own colour, at once and with
// every change; a wrecked vehicle darkens `Kolor` and paints itself.
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace eng {
class SkeletonAnimation;
}  // namespace eng

class PodajSpineKolor : public eng::Component {
 public:
  eng::Ref<eng::SkeletonAnimation> SkelAnim;
  eng::Color Kolor = eng::Color::white();

  // The figure's tint for wall colour `mur`.
  void Maluj(eng::Color mur);
  void UsunKolorowanie();

  void Fields(eng::FieldVisitor& v) override;
  void OnEnable() override;
  void OnDisable() override;
};
