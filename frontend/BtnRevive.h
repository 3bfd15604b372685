#pragma once
// The revive offer's coin button: a revive for 500 coins. Always shown; short of coins it
// only says so.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/MethodTable.h"

class BtnRevive : public eng::Component {
 public:
  std::string AudioKupiony = "Cash";
  std::string AudioBrakKasy = "errorSound";

  void OnClick();
  void Fields(eng::FieldVisitor& v) override;
  static void Methods(eng::MethodTable& t) { t.Add("OnClick", &BtnRevive::OnClick); }
};
