/*
 * Declares a button component without state, whose click handler is reachable by name through the
 * method table.
 */
#pragma once
// A window's close button.
#include "platform/core/Component.h"
#include "platform/core/MethodTable.h"

class BtnZamknijOkno : public eng::Component {
 public:
  void OnClick();
  static void Methods(eng::MethodTable& t) { t.Add("OnClick", &BtnZamknijOkno::OnClick); }
};
