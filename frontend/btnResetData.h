#pragma once
// The reset question's yes button: every bit of progress and every coin goes, the
// defaults are saved and the game starts again from its start-up.
#include "platform/core/Component.h"
#include "platform/core/MethodTable.h"

class btnResetData : public eng::Component {
 public:
  void OnClick();
  static void Methods(eng::MethodTable& t) { t.Add("OnClick", &btnResetData::OnClick); }
};
