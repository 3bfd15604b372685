#pragma once
// The health bar over a vehicle. The component sits on a marker inside the vehicle:
// while the marker is shown, a bar taken from the interface pool floats over it on the
// HUD with the life left as a percentage; hiding the marker gives the bar back.
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/MethodTable.h"
#include "platform/core/Object.h"

namespace eng {
class Camera;
class Prefab;
class Transform;
class UILabel;
class UISprite;
}  // namespace eng

class Prel : public eng::Component {
 public:
  eng::Ref<eng::Transform> Target;  // the bar, none while hidden
  eng::Ref<eng::Transform> trans;
  eng::Ref<eng::Camera> worldCamera;
  eng::Ref<eng::Camera> guiCamera;
  std::shared_ptr<eng::Prefab> PrelMini;
  eng::Ref<eng::UISprite> FillSprite;
  eng::Ref<eng::UILabel> LabelPrel;
  float fillSkala = 1;

  // Shows the fraction `Life` (0..1) of the vehicle's life.
  void SetLife(float Life);

  // The label for a fraction: the percent rounded up, with a hair of slack so that a
  // fraction like 0.3 that is stored a little above itself still reads 30 %.
  static int ProcentWGore(float Life);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  static void Methods(eng::MethodTable& t);
};
