/*
 * Gives the game flow this object's transform and the settings point at Start; LogoDragon is
 * listed as a field but not used here.
 */
#include "frontend/kontLogo.h"

#include "core/FlowLinks.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/TypeRegistry.h"

REGISTER_COMPONENT(kontLogo);

void kontLogo::Fields(eng::FieldVisitor& v) {
  v("LogoDragon", LogoDragon);
  v("SetingsKont", SetingsKont);
}

void kontLogo::Start() { FlowLinks::UstawLogoKont(&transform(), SetingsKont.get()); }
