/*
 * Hands its one string to the field visitor.
 */
#include "world/ZmienSortOrd.h"

#include "platform/core/FieldVisitor.h"
#include "platform/core/TypeRegistry.h"

REGISTER_COMPONENT(ZmienSortOrd);

void ZmienSortOrd::Fields(eng::FieldVisitor& v) { v("SortLayer", SortLayer); }
