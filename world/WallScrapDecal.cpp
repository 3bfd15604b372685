/*
 * Adds one to the decal counter at each spawn.
 */
#include "world/WallScrapDecal.h"

#include "core/RunCounters.h"
#include "platform/core/TypeRegistry.h"

REGISTER_COMPONENT(WallScrapDecal);

void WallScrapDecal::OnSpawned() { eng::RunSummary::Add(RunCounters::Decals, 1); }
