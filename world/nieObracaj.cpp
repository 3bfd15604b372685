/*
 * Resets the world rotation on every Update, cancelling any turn inherited from parents.
 */
#include "world/nieObracaj.h"

#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"

REGISTER_COMPONENT(nieObracaj);

void nieObracaj::Update() { transform().SetRotation(eng::Quat::identity()); }
