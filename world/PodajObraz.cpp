/*
 * Registers the component and hands its one reference to the field visitor.
 */
#include "world/PodajObraz.h"

#include "opponents/Car_Life.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/TypeRegistry.h"

REGISTER_COMPONENT(PodajObraz);

void PodajObraz::Fields(eng::FieldVisitor& v) { v("CarLifeSkr", CarLifeSkr); }
