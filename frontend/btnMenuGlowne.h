#pragma once
// Back from the settings to the main menu.
#include "platform/core/Component.h"
#include "platform/core/MethodTable.h"

class btnMenuGlowne : public eng::Component {
 public:
  void OnClick();
  static void Methods(eng::MethodTable& t) { t.Add("OnClick", &btnMenuGlowne::OnClick); }
};
