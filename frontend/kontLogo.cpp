#include "frontend/kontLogo.h"

#include "director/IntMenager.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/TypeRegistry.h"

REGISTER_COMPONENT(kontLogo);

void kontLogo::Fields(eng::FieldVisitor& v) { v("SetingsKont", SetingsKont); }

void kontLogo::Start() {
  if (!IntMenager::instance) return;
  IntMenager::instance->LogoKont = &transform();
  IntMenager::instance->SetingsKont = SetingsKont;
}
