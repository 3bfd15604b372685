#pragma once
// A pooled set of yellow coins laid along a jump: it counts its coins as they are
// taken, and starts again whole each time the pool hands it out.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace eng {
class Transform;
}  // namespace eng

class ZestMonet : public eng::Component {
 public:
  std::vector<eng::Ref<eng::Transform>> Coinss;
  int IleZebranych = 0;

  // Every coin back in place and shown, none counted.
  void Odnow();

  void Fields(eng::FieldVisitor& v) override;
  void OnSpawned() override;
};
