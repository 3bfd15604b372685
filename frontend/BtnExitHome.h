#pragma once
// A home button of the old layout; it does nothing and sits on no object.
#include "platform/core/Component.h"
#include "platform/core/MethodTable.h"

class BtnExitHome : public eng::Component {
 public:
  void OnClick();
  static void Methods(eng::MethodTable& t) { t.Add("OnClick", &BtnExitHome::OnClick); }
};
