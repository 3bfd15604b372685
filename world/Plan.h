#pragma once
// A far background plane: its right end, where the next plane of its layer starts.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace eng {
class Transform;
}  // namespace eng

class Plan : public eng::Component {
 public:
  eng::Ref<eng::Transform> KoniecPlanu;

  void Fields(eng::FieldVisitor& v) override;
};
