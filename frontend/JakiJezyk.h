#pragma once
// On each toggle of the language window: the localisation language it stands for. The
// toggle's change action (in the template) calls Wybierz.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/MethodTable.h"

class JakiJezyk : public eng::Component {
 public:
  std::string NazwaJEzyka;  // as the localisation reports it: "English", "Polish"

  // Makes this the language, when its toggle was turned on.
  void Wybierz();

  void Fields(eng::FieldVisitor& v) override;
  static void Methods(eng::MethodTable& t) { t.Add("Wybierz", &JakiJezyk::Wybierz); }
};
