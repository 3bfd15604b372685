/*
 * Spawns one object from the pool "P" after a delay, once for each Start. The template's name
 * picks the path: an ordinary object comes at once, while a racer first needs the level's shared
 * list to be empty. The new racer then joins that list, and this is what holds back the next one.
 */
#include "opponents/SpamObiekt.h"

#include "core/LevelLinks.h"
#include "core/RunCounters.h"
#include "opponents/OddajDoPuli.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/PoolManager.h"
#include "platform/core/Random.h"
#include "platform/core/SpawnPool.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"

REGISTER_COMPONENT(SpamObiekt);

void SpamObiekt::Fields(eng::FieldVisitor& v) {
  v("Obiekt", Obiekt);
  v("TimeOpoz", TimeOpoz);
}

bool SpamObiekt::JestScigaczem(const std::string& name) {
  return name == "CarRun" || name == "CarRunZOMBIE";
}

void SpamObiekt::Start() { StartSequence(SpamE()); }

eng::Sequence SpamObiekt::SpamE() {
  co_await eng::WaitForSeconds(eng::Random::Range(0.0f, 0.7f));
  co_await eng::WaitForSeconds(TimeOpoz);
  // Whichever spawner gets here first creates the pool, so their order does not matter.
  if (!eng::Pools().Exists("P")) eng::Pools().Create("P");
  eng::SpawnPool* pool = eng::Pools().Get("P");
  eng::GameObject* szablon = Obiekt.root();
  if (!pool || !szablon) co_return;
  const eng::Vec3 at{transform().position().x, transform().position().y, 0};
  if (!JestScigaczem(szablon->name())) {
    pool->Spawn(Obiekt, at, eng::Quat::identity());
    co_return;
  }
  LevelLinks::ListaTrans* lista = LevelLinks::ListaCarScigaczy();
  if (!lista) co_return;
  // The list outlives the runs; racers gone with an earlier run's pool count for nothing.
  std::erase_if(*lista, [](const eng::Ref<eng::Transform>& r) {
    // Null covers racers that were destroyed, inactive those that went back to a pool.
    return !r || !r->gameObject().activeInHierarchy();
  });
  if (!lista->empty()) {
    // A held racer is dropped, not postponed: this spawner does not try again.
    eng::RunSummary::Add(RunCounters::RacersHeld, 1);
    co_return;
  }
  // A failed spawn adds nothing, so the next racer is not blocked by it.
  if (eng::GameObject* car = pool->Spawn(Obiekt, at, eng::Quat::identity()))
    OddajDoPuli::DodajDoListy(*lista, car->transform());
}
