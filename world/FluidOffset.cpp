/*
 * Holds no count of its own: both hooks pass a signed step to HubLinks.
 */
#include "world/FluidOffset.h"

#include "core/HubLinks.h"
#include "platform/core/TypeRegistry.h"

REGISTER_COMPONENT(FluidOffset);

void FluidOffset::Awake() { HubLinks::ZmienListaMaterialowFluid(1); }

void FluidOffset::OnDisable() { HubLinks::ZmienListaMaterialowFluid(-1); }
