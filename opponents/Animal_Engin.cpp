/*
 * Makes the herd's drive known to the component type registry.
 */
#include "opponents/Animal_Engin.h"

#include "platform/core/TypeRegistry.h"

REGISTER_COMPONENT(Animal_Engin);
