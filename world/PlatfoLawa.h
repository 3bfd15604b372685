#pragma once
// Marks a lava platform in the level data; it does nothing by itself.
#include "platform/core/Component.h"

class PlatfoLawa : public eng::Component {};
