/*
 * Registers the test components by name for use in scene and template data, and defines the calls
 * in which three of them spawn copies or ask for loads.
 */
#include "TestComponents.h"

#include "platform/core/TypeRegistry.h"

#include "platform/core/PoolManager.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SpawnPool.h"

using testing_core::NestedSpawner;
using testing_core::Probe;
REGISTER_COMPONENT(Probe);
REGISTER_COMPONENT(NestedSpawner);
REGISTER_COMPONENT_AS(testing_core::DespawnSpawner, "DespawnSpawner");
REGISTER_COMPONENT_AS(testing_core::SceneAsker, "SceneAsker");

void testing_core::SceneAsker::Awake() {
  // Additive, so the requested scenes join the one being switched on instead of replacing it.
  for (int i = 0; i < times; ++i) eng::Engine::Get().scenes().LoadSceneAsync(load, true);
}

void testing_core::DespawnSpawner::OnDespawned() {
  spawned = eng::Pools().Get("P")->Spawn(prefab, transform().position(), eng::Quat{});
}

void NestedSpawner::OnSpawned() {
  spawned = eng::Pools().Get("P")->Spawn(prefab, transform().position(), eng::Quat{});
}
