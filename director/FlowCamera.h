#pragma once
// The game flow's presets for the run hub's follow camera: in a run, in the menu, centred
// on one object, and the menu camera's sway.
#include "platform/core/Sequence.h"

namespace eng {
class Transform;
}
class IntMenager;

class FlowCamera {
 public:
  explicit FlowCamera(IntMenager& flow) : flow_(flow) {}

  void UstawienieKameryWGrzeStandarodwe();
  void UstawienieKameryWMenuStandarodwe();
  void CentrujKamereNa(float Time, eng::Transform* Obiekt, float Zoom);
  void UstawKamereWMenu();

  // The sway runs while the flow's BujajKamera is set.
  void StartSway();
  eng::Sequence Bujaj();

 private:
  IntMenager& flow_;
};
