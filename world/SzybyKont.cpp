/*
 * Works only at the moment of spawning; nothing here restores a pane between two spawns.
 */
#include "world/SzybyKont.h"

#include "core/ExtensionMethods.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeRegistry.h"

REGISTER_COMPONENT(SzybyKont);

void SzybyKont::OnSpawned() { ExtensionMethods::SetAktywnyRecursively(gameObject(), true); }
