/*
 * Registers the marker type; it has no fields or behaviour.
 */
#include "world/PlatfoLawa.h"

#include "platform/core/TypeRegistry.h"

REGISTER_COMPONENT(PlatfoLawa);
