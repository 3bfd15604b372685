#pragma once
// The revive offer's video button: a revive for watching a rewarded video.
#include "platform/core/Component.h"
#include "platform/core/MethodTable.h"

class BtnFreeRevive : public eng::Component {
 public:
  void OnClick();
  static void Methods(eng::MethodTable& t) { t.Add("OnClick", &BtnFreeRevive::OnClick); }
};
