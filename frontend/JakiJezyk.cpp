/*
 * Switches the localisation to the language named on the component when its toggle is turned on; a
 * name the localisation refuses only leaves a warning in the log.
 */
#include "frontend/JakiJezyk.h"

#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/TypeRegistry.h"
#include "platform/text/Localization.h"
#include "platform/ui/UIToggle.h"

REGISTER_COMPONENT(JakiJezyk);

void JakiJezyk::Fields(eng::FieldVisitor& v) { v("NazwaJEzyka", NazwaJEzyka); }

void JakiJezyk::Wybierz() {
  const auto* t = gameObject().GetComponent<eng::UIToggle>();
  // An object without a toggle passes this check and sets its language.
  if (t && !t->value()) return;  // the toggle that went off says nothing
  if (!eng::Localization::SetLanguage(NazwaJEzyka)) {
    eng::Log::Warning("JakiJezyk: no language '", NazwaJEzyka, "'");
  }
}
