#include "TestComponents.h"

#include "platform/core/TypeRegistry.h"

#include "platform/core/PoolManager.h"
#include "platform/core/SpawnPool.h"

using testing_core::NestedSpawner;
using testing_core::Probe;
REGISTER_COMPONENT(Probe);
REGISTER_COMPONENT(NestedSpawner);

void NestedSpawner::OnSpawned() {
  spawned = eng::Pools().Get("P")->Spawn(prefab, transform().position(), eng::Quat{});
}
