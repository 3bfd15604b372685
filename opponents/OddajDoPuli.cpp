/*
 * Takes an object out of play through the pool or by switching it off, and edits the callers'
 * lists of transforms in place.
 */
#include "opponents/OddajDoPuli.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/PoolManager.h"
#include "platform/core/SpawnPool.h"
#include "platform/core/Transform.h"

namespace OddajDoPuli {

void Oddaj(eng::GameObject& obj) {
  // An object already inactive is left alone, so it is neither despawned nor switched off again.
  if (!obj.activeSelf()) return;
  eng::SpawnPool* pool = eng::Pools().Get("P");
  if (pool && pool->IsSpawned(&obj)) {
    pool->Despawn(&obj);
  } else {
    obj.SetActive(false);
  }
}

void UsunZListy(std::vector<eng::Ref<eng::Transform>>& lista, const eng::Transform& t) {
  std::erase_if(lista, [&t](const eng::Ref<eng::Transform>& r) { return !r || r.get() == &t; });
}

void DodajDoListy(std::vector<eng::Ref<eng::Transform>>& lista, eng::Transform& t) {
  for (const auto& r : lista) {
    if (r.get() == &t) return;
  }
  lista.emplace_back(&t);
}

}  // namespace OddajDoPuli
