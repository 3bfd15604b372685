#include "TestComponents.h"

#include "platform/core/TypeRegistry.h"

using testing_core::Probe;
REGISTER_COMPONENT(Probe);
