#pragma once
// The score pop-up ("+50") that stands over the place where the score was won for three
// seconds.
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace eng {
class Transform;
class UILabel;
}  // namespace eng

class BonusObj : public eng::Component {
 public:
  eng::Ref<eng::UILabel> TekstObj;
  eng::Ref<eng::Transform> trans;
  eng::Vec3 Poz;

  void Fields(eng::FieldVisitor& v) override;
  void Awake() override;
  void OnSpawned() override;
  void LateUpdate() override;
};
