#pragma once
// The sound switch of the settings and the pause window: off silences the whole game,
// music included. Its "off" mark shows while the sound is off; the choice is kept in
// the profile.
#include "platform/core/Component.h"
#include "platform/core/MethodTable.h"
#include "platform/core/Object.h"

namespace eng {
class GameObject;
}  // namespace eng

class btnSound : public eng::Component {
 public:
  eng::Ref<eng::GameObject> Stop;  // the "off" mark over the icon

  void OnClick();
  void Fields(eng::FieldVisitor& v) override;
  static void Methods(eng::MethodTable& t) { t.Add("OnClick", &btnSound::OnClick); }
  void Start() override;
};
