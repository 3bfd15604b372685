#include "world/BombaDragon.h"

#include "platform/core/TypeRegistry.h"

REGISTER_COMPONENT(BombaDragon);
