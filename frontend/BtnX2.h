#pragma once
// The results' double-coins button: the run's coins once more for watching a video.
#include "platform/core/Component.h"
#include "platform/core/MethodTable.h"

class BtnX2 : public eng::Component {
 public:
  void OnClick();
  static void Methods(eng::MethodTable& t) { t.Add("OnClick", &BtnX2::OnClick); }
};
