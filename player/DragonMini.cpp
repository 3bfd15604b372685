#include "player/DragonMini.h"

#include "platform/core/FieldVisitor.h"
#include "platform/core/TypeRegistry.h"

REGISTER_COMPONENT(DragonMini);

void DragonMini::Fields(eng::FieldVisitor& v) { v("Ogon_", Ogon_); }
