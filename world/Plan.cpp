/*
 * Registers the plane and exposes its end marker as a field.
 */
#include "world/Plan.h"

#include "platform/core/FieldVisitor.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"

REGISTER_COMPONENT(Plan);

void Plan::Fields(eng::FieldVisitor& v) { v("KoniecPlanu", KoniecPlanu); }
