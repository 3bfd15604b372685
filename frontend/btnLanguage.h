#pragma once
// The settings' language button: it opens the language window.
#include "platform/core/Component.h"
#include "platform/core/MethodTable.h"

class btnLanguage : public eng::Component {
 public:
  void OnClick();
  void OnValueChange() {}
  static void Methods(eng::MethodTable& t) {
    t.Add("OnClick", &btnLanguage::OnClick);
    t.Add("OnValueChange", &btnLanguage::OnValueChange);
  }
};
