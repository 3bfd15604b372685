/*
 * Loads a template in a sequence that waits without blocking the game, then spawns it at this
 * point. A missing pool or template ends the sequence with a warning, and Zespamowany stays as it
 * was.
 */
#include "world/SpamBud.h"

#include "core/myPoolB.h"
#include "platform/core/Engine.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/PoolManager.h"
#include "platform/core/Random.h"
#include "platform/core/Resources.h"
#include "platform/core/SpawnPool.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"

REGISTER_COMPONENT(SpamBud);

void SpamBud::Fields(eng::FieldVisitor& v) { v("NamePref", NamePref); }

eng::Sequence SpamBud::WczytujePrefa(std::string Nazwa) {
  // The random wait of up to 0.1 s spreads out loads that start together.
  co_await eng::WaitForSeconds(eng::Random::Range(0.0f, 0.1f));
  auto req = eng::Engine::Get().resources().LoadPrefabAsync(Nazwa);
  co_await eng::WaitAsync(req);
  eng::SpawnPool* pool = eng::Pools().Get("B");
  if (!pool) {
    eng::Log::Warning("SpamBud: no building pool 'B'; building '", Nazwa, "' not spawned");
    co_return;
  }
  std::shared_ptr<eng::Prefab> prefab = req->asset;
  // An entry in ListaPrefabow replaces the loaded template, and can stand in for one that failed
  // to load.
  if (myPoolB::instance) {
    auto it = myPoolB::instance->ListaPrefabow.find(NamePref);
    if (it != myPoolB::instance->ListaPrefabow.end()) prefab = it->second;
  }
  if (!prefab) {
    eng::Log::Warning("SpamBud: building '", Nazwa, "' did not load");
    co_return;
  }
  eng::GameObject* o =
      pool->Spawn(prefab, transform().position(), transform().rotation(), &transform());
  if (o) Zespamowany = &o->transform();
}
