#pragma once
// A pack of coins that pop into view one after another, as out of a burst safe.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Sequence.h"

namespace eng {
class GameObject;
}  // namespace eng

class MegaCoin : public eng::Component {
 public:
  std::vector<eng::Ref<eng::GameObject>> Zest;
  static constexpr float kOdstep = 0.02f;  // seconds between two coins

  void Fields(eng::FieldVisitor& v) override;
  void OnEnable() override;

 private:
  eng::Sequence PokazE();
};
