/*
 * Declares the click handler and enters it in the method table by name.
 */
#pragma once
// The menu's store button.
#include "platform/core/Component.h"
#include "platform/core/MethodTable.h"

class btnStore : public eng::Component {
 public:
  void OnClick();
  static void Methods(eng::MethodTable& t) { t.Add("OnClick", &btnStore::OnClick); }
};
