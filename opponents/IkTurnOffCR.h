#pragma once
// A corpse that bursts apart: its feet let go of the ground and its loose parts fly off
// up and to the right, each spinning one way or the other.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace eng {
class Rigidbody2D;
class SkeletonAnimation;
}  // namespace eng

class IkTurnOffCR : public eng::Component {
 public:
  static constexpr const char* kIk[] = {"IK_Ground_F", "IK_Ground_B", "IK_Nog_Front",
                                        "IK_Nog_Back"};

  eng::Ref<eng::SkeletonAnimation> SkelA;
  std::vector<eng::Ref<eng::Rigidbody2D>> Rigs;

  void Fields(eng::FieldVisitor& v) override;
  void OnSpawned() override;
};
