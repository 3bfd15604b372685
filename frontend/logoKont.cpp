/*
 * Registers the marker component, which adds no fields or methods.
 */
#include "frontend/logoKont.h"

#include "platform/core/TypeRegistry.h"

REGISTER_COMPONENT(logoKont);
