#pragma once
// Plays the story intro again.
#include "platform/core/Component.h"
#include "platform/core/MethodTable.h"

class btnIntro : public eng::Component {
 public:
  void OnClick();
  static void Methods(eng::MethodTable& t) { t.Add("OnClick", &btnIntro::OnClick); }
};
