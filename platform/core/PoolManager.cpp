/*
 * Keeps a table of object pools by name and, once per frame through an engine hook, lets the pools
 * carry out the despawns that have come due. The table holds Refs and owns no pool: a pool lives
 * on its own GameObject, and an entry whose Ref tests empty is treated as free. The destructor
 * removes the hook, because its callback uses this manager.
 */
#include "platform/core/PoolManager.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SpawnPool.h"

namespace eng {

PoolManager::PoolManager(Engine& engine) : engine_(engine) {
  // Delayed despawns come due with the other timed waits, before the tweens run.
  hook_ = engine_.AddHook(Phase::Tween, -1000, [this] {
    // Walks a copy, so that a despawn that registers or unregisters a pool can't invalidate the
    // iteration over pools_.
    std::vector<Ref<SpawnPool>> pools;
    for (auto& [name, p] : pools_) pools.push_back(p);
    for (auto& p : pools) {
      if (p) p->ProcessDelayed(engine_.time().time);
    }
  });
}

PoolManager::~PoolManager() { engine_.RemoveHook(hook_); }

SpawnPool* PoolManager::Get(const std::string& name) const {
  auto it = pools_.find(name);
  return it == pools_.end() ? nullptr : it->second.get();
}

SpawnPool* PoolManager::Create(const std::string& name) {
  if (SpawnPool* p = Get(name)) {
    Log::Warning("pool '", name, "' already exists");
    return p;
  }
  GameObject* g = CreateGameObject(name);
  SpawnPool* pool = g->AddComponent<SpawnPool>();
  pool->SetPoolName(name);
  return pool;
}

void PoolManager::DestroyPool(const std::string& name) {
  if (SpawnPool* p = Get(name)) {
    // Out of the table first, so the name is free whenever the object itself goes.
    Unregister(*p);
    engine_.Destroy(&p->gameObject());
  }
}

void PoolManager::Register(SpawnPool& pool) {
  if (SpawnPool* old = Get(pool.poolName); old && old != &pool) {
    Log::Warning("pool '", pool.poolName, "' registered twice; the newer one is used");
  }
  pools_[pool.poolName] = Ref<SpawnPool>(&pool);
}

void PoolManager::Unregister(SpawnPool& pool) {
  auto it = pools_.find(pool.poolName);
  // An older pool whose name was taken over by a newer one must not erase the newer entry.
  if (it != pools_.end() && (it->second.get() == &pool || !it->second)) pools_.erase(it);
}

PoolManager& Pools() { return Engine::Get().pools(); }

}  // namespace eng
