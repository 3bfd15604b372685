#pragma once
// The settings' reset button: it asks first, in the reset question window.
#include "platform/core/Component.h"
#include "platform/core/MethodTable.h"

class btnResetAsk : public eng::Component {
 public:
  void OnClick();
  static void Methods(eng::MethodTable& t) { t.Add("OnClick", &btnResetAsk::OnClick); }
};
