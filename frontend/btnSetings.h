#pragma once
// The menu's settings button: the camera swings to the settings beside the castle.
#include "platform/core/Component.h"
#include "platform/core/MethodTable.h"

class btnSetings : public eng::Component {
 public:
  void OnClick();
  static void Methods(eng::MethodTable& t) { t.Add("OnClick", &btnSetings::OnClick); }
};
