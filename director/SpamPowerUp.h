#pragma once
// A crate point: the inventory's crate check picks from the points registered while
// their segment is shown.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace eng {
class Transform;
}  // namespace eng

class SpamPowerUp : public eng::Component {
 public:
  bool Hiden = false;  // not read
  eng::Ref<eng::Transform> trans;

  void Fields(eng::FieldVisitor& v) override;
  void OnEnable() override;
  void OnDisable() override;
};
