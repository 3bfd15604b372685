#pragma once
// The music switch of the settings and the pause window; its "off" mark shows while
// the music is off. The choice is kept in the profile.
#include "platform/core/Component.h"
#include "platform/core/MethodTable.h"
#include "platform/core/Object.h"

namespace eng {
class GameObject;
}  // namespace eng

class btnMusic : public eng::Component {
 public:
  eng::Ref<eng::GameObject> Stop;  // the "off" mark over the icon

  void OnClick();
  void Fields(eng::FieldVisitor& v) override;
  static void Methods(eng::MethodTable& t) { t.Add("OnClick", &btnMusic::OnClick); }
  void Start() override;
};
