#pragma once
// The menu's play button: a run starts.
#include "platform/core/Component.h"
#include "platform/core/MethodTable.h"

class btnPlay : public eng::Component {
 public:
  void OnClick();
  static void Methods(eng::MethodTable& t) { t.Add("OnClick", &btnPlay::OnClick); }
};
