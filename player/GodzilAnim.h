#pragma once
// The giant's footsteps, called by its walking animation: each grounded step thuds,
// raises dust, shakes the camera and drops a small blast under the foot.
#include "core/AudioEvent.h"
#include "platform/core/Assets.h"
#include "platform/core/Component.h"
#include "platform/core/MethodTable.h"
#include "platform/core/Object.h"

namespace eng {
class Transform;
}
class Godzilla;

class GodzilAnim : public eng::Component {
 public:
  eng::Ref<eng::Transform> RStopaTrans;
  eng::Ref<eng::Transform> LStopaTrans;
  eng::AssetRef<AudioEvent> AudioStopa;
  eng::Ref<Godzilla> GodzillaSkr;
  int Kroki = 0;  // grounded steps, for the checks

  void Rstopa();
  void Lstopa();

  void Fields(eng::FieldVisitor& v) override;
  static void Methods(eng::MethodTable& t);
  void Awake() override;

 private:
  void Krok(eng::Transform* stopa);
};
