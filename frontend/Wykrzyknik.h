#pragma once
// The "!" over an opponent about to attack: it stands 1.3 world units above its target
// on the interface, and goes back to the interface pool after a second, or at once
// when the target is gone or hidden.
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Sequence.h"

namespace eng {
class Camera;
class GameObject;
class Transform;
}  // namespace eng

class Wykrzyknik : public eng::Component {
 public:
  static constexpr float kNadCelem = 1.3f;  // world units above the target
  static constexpr double kCzas = 1.0;      // seconds on screen

  eng::Ref<eng::Transform> Target;
  eng::Ref<eng::Transform> trans;
  eng::Ref<eng::Camera> worldCamera;
  eng::Ref<eng::Camera> guiCamera;
  eng::Ref<eng::GameObject> Kont;  // kept with the art

  void Usun();

  void Fields(eng::FieldVisitor& v) override;
  void OnSpawned() override;
  void LateUpdate() override;

 private:
  eng::Sequence PoczekahChwile();
};
