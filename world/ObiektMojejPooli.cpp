/*
 * Hands its transform to HubLinks each time it is spawned.
 */
#include "world/ObiektMojejPooli.h"

#include "core/HubLinks.h"
#include "platform/core/TypeRegistry.h"

REGISTER_COMPONENT(ObiektMojejPooli);

void ObiektMojejPooli::OnSpawned() { HubLinks::ZapiszObiektPooli(transform()); }
