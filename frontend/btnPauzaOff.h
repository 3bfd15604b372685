/*
 * Declares the click handler and lists it by name in the method table.
 */
#pragma once
// The pause window's resume button.
#include "platform/core/Component.h"
#include "platform/core/MethodTable.h"

class btnPauzaOff : public eng::Component {
 public:
  void OnClick();
  static void Methods(eng::MethodTable& t) { t.Add("OnClick", &btnPauzaOff::OnClick); }
};
