#pragma once
// The privacy window shown on first launch: the privacy policy and terms of use
// pages, and the accept button that closes the window and lets the game go on.
//
// For now the two pages are only named in the log; opening them comes with the link
// buttons.
#include "platform/core/Component.h"
#include "platform/core/MethodTable.h"

class WinLinks : public eng::Component {
 public:
  void PokaPrivateP();
  void PokaTermP();
  void AkcceptBtn();

  static void Methods(eng::MethodTable& t) {
    t.Add("PokaPrivateP", &WinLinks::PokaPrivateP);
    t.Add("PokaTermP", &WinLinks::PokaTermP);
    t.Add("AkcceptBtn", &WinLinks::AkcceptBtn);
  }
};
