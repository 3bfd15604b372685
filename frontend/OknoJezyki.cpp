/*
 * Turns on the toggle whose language matches the current one when the window starts, and has the
 * logo checked when the window is disabled.
 */
#include "frontend/OknoJezyki.h"

#include "core/FlowLinks.h"
#include "frontend/JakiJezyk.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeRegistry.h"
#include "platform/text/Localization.h"
#include "platform/ui/UIToggle.h"

REGISTER_COMPONENT(OknoJezyki);

void OknoJezyki::Fields(eng::FieldVisitor& v) { v("ToggleJezyki", ToggleJezyki); }

void OknoJezyki::Start() {
  const std::string& jezyk = eng::Localization::language();
  for (auto& t : ToggleJezyki) {
    if (!t) continue;
    const auto* j = t->gameObject().GetComponent<JakiJezyk>();
    // The match is exact, case included; with no match the toggles stay as they were.
    if (j && j->NazwaJEzyka == jezyk) t->Set(true, true);
  }
}

void OknoJezyki::OnDisable() { FlowLinks::SprawdzLogo(); }
