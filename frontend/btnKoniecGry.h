#pragma once
// The pause window's end-run button: the results, even with a revive in stock.
#include "platform/core/Component.h"
#include "platform/core/MethodTable.h"

class btnKoniecGry : public eng::Component {
 public:
  void OnClick();
  static void Methods(eng::MethodTable& t) { t.Add("OnClick", &btnKoniecGry::OnClick); }
};
