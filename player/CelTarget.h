#pragma once
// The princess's target marker: it follows the vehicle she aims at, and a crosshair on
// the interface stands over it on screen.
#include "platform/core/Assets.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace eng {
class Camera;
class GameObject;
class Transform;
}  // namespace eng

class CelTarget : public eng::Component {
 public:
  eng::Ref<eng::Transform> Target;
  eng::Ref<eng::GameObject> CelGUIinPool;
  eng::Ref<eng::Transform> trans;
  eng::Ref<eng::Camera> worldCamera;
  eng::Ref<eng::Camera> guiCamera;
  eng::TemplateRef TargetGUI;

  void Awake() override;
  void OnEnable() override;
  void LateUpdate() override;
  void OnDisable() override;
};
