#pragma once
// Marks the menu's logo container; it does nothing of its own.
#include "platform/core/Component.h"

class logoKont : public eng::Component {};
