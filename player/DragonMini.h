#pragma once
// One of the Tsunami dragon's four small dragons, each with its own short tail: it dives
// while the finger that started a touch is down and rises when it is lifted, through its
// own engine.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace eng {
class GameObject;
struct Gesture;
}  // namespace eng
class DragEngin;

class DragonMini : public eng::Component {
 public:
  bool Nurkuj = false;
  eng::Ref<DragEngin> DragonEngSkr;
  std::vector<eng::Ref<eng::GameObject>> Ogon_;  // tail segments, outside its hierarchy

  void On_TouchStart(const eng::Gesture& g);
  void On_TouchUp(const eng::Gesture& g);

  void Fields(eng::FieldVisitor& v) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool subscribed_ = false;
};
