#pragma once
// One of the Tsunami dragon's four small dragons, each with its own short tail.
//
// For now only the tail list the dragon swap clears; the small dragons' flight comes
// with the extra dragons.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace eng {
class GameObject;
}  // namespace eng

class DragonMini : public eng::Component {
 public:
  std::vector<eng::Ref<eng::GameObject>> Ogon_;  // tail segments, outside its hierarchy

  void Fields(eng::FieldVisitor& v) override;
};
