#pragma once
// A figure riding on a cart in the background: its animation's beats make sounds while
// it is on screen, outside the story scenes.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace eng {
class SkeletonAnimation;
}  // namespace eng

class AnimEvent : public eng::Component {
 public:
  eng::Ref<eng::SkeletonAnimation> skeletonAnim;
  std::vector<std::string> Sounds;  // clip names, one at random per beat

  void Fields(eng::FieldVisitor& v) override;
  void Start() override;
  void OnDestroy() override;

  // One beat of the animation.
  void NaZdarzenie();

 private:
  int sluchacz_ = -1;
};
