#include "opponents/Animal_Engin.h"

#include "platform/core/FieldVisitor.h"
#include "platform/core/TypeRegistry.h"

REGISTER_COMPONENT(Animal_Engin);

void Animal_Engin::Fields(eng::FieldVisitor& v) {
  v("ExtraSpeed", ExtraSpeed);
  v("ExtraSpeedSet", ExtraSpeedSet);
}
