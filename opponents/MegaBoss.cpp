/*
 * Answers a hurt with a debug line naming the object and changes no state.
 */
#include "opponents/MegaBoss.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/TypeRegistry.h"

REGISTER_COMPONENT(MegaBoss);

void MegaBoss::Dostal() { eng::Log::Debug("MegaBoss: '", gameObject().name(), "' hurt"); }
