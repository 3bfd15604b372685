#pragma once
// The revive offer's coin button: a revive for 500 coins.
#include "platform/core/Component.h"
#include "platform/core/MethodTable.h"

class BtnRevive : public eng::Component {
 public:
  void OnClick();
  static void Methods(eng::MethodTable& t) { t.Add("OnClick", &BtnRevive::OnClick); }
};
