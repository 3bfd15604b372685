#include "director/SpamPoint.h"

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

REGISTER_COMPONENT(SpamPoint);

void SpamPoint::Fields(eng::FieldVisitor& v) {
  v("PoolName", PoolName);
  v("NamePref", NamePref);
  v("SciezkaPref", SciezkaPref);
}

void SpamPoint::Methods(eng::MethodTable& t) {
  t.Add("Wlacz", &SpamPoint::Wlacz);
  t.Add("Usun", &SpamPoint::Usun);
}

namespace {

eng::SpawnPool* PulaLubNowa(const std::string& name) {
  eng::SpawnPool* pool = eng::Pools().Get(name);
  return pool ? pool : eng::Pools().Create(name);
}

}  // namespace

void SpamPoint::Postaw(eng::GameObject* obj) {
  if (obj) Zespamowany = &obj->transform();
}

// The pool's template of that name. Pools hand out by template, so the one the cache
// holds for our path is it (the pool keeps it cached while it holds it).
eng::GameObject* SpamPoint::SpawnWedlugNazwy(eng::SpawnPool& pool) {
  auto prefab = eng::Engine::Get().resources().LoadPrefab(SciezkaPref);
  if (!prefab) return nullptr;
  return pool.Spawn(prefab, transform().position(), transform().rotation(), &transform());
}

void SpamPoint::Wlacz() {
  eng::SpawnPool* pool = PulaLubNowa(PoolName);
  if (pool->HasPrefab(NamePref)) {
    Postaw(SpawnWedlugNazwy(*pool));
    return;
  }
  wczytywanie_ = StartSequence(WczytujePrefa(SciezkaPref));
}

eng::Sequence SpamPoint::WczytujePrefa(std::string Nazwa) {
  // Spread the loads of a segment's points over a few frames; buildings go at once.
  if (PoolName != "B") co_await eng::WaitForSeconds(eng::Random::Range(0.0f, 0.1f));
  auto req = eng::Engine::Get().resources().LoadPrefabAsync(Nazwa);
  co_await eng::WaitAsync(req);
  if (!req->asset) {
    eng::Log::Warning("SpamPoint ", gameObject().name(), ": '", Nazwa, "' loads nothing");
    co_return;
  }
  eng::SpawnPool* pool = PulaLubNowa(PoolName);
  // Another point may have given the pool this template meanwhile.
  if (pool->HasPrefab(NamePref)) {
    Postaw(SpawnWedlugNazwy(*pool));
  } else {
    Postaw(pool->Spawn(req->asset, transform().position(), transform().rotation(), &transform()));
  }
}

void SpamPoint::Usun() {
  if (wczytywanie_) wczytywanie_.Stop();
  eng::Transform* t = Zespamowany;
  if (!t) return;
  eng::GameObject& o = t->gameObject();
  o.SetActive(false);
  if (eng::SpawnPool* pool = eng::Pools().Get(PoolName)) {
    t->SetParent(&pool->transform());
    pool->Despawn(&o);
  } else {
    eng::Log::Warning("SpamPoint ", gameObject().name(), ": pool '", PoolName,
                      "' is gone, its object is left off");
  }
  Zespamowany = nullptr;
}
