/*
 * Holds a reference to a car and exposes it as "CarSkr".
 */
#include "opponents/OponaSkr.h"

#include "opponents/Car_.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/TypeRegistry.h"

REGISTER_COMPONENT(OponaSkr);

void OponaSkr::Fields(eng::FieldVisitor& v) { v("CarSkr", CarSkr); }
