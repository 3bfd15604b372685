#include "world/BomaSet.h"

#include "core/EffectService.h"
#include "core/HubLinks.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/PoolManager.h"
#include "platform/core/SpawnPool.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

REGISTER_COMPONENT(BomaSet);

void BomaSet::Fields(eng::FieldVisitor& v) {
  v("trans", trans);
  v("StartSize", StartSize);
  v("EndSize", EndSize);
  v("time", time);
  v("AudioCrashBeton", AudioCrashBeton);
  v("Kropka", Kropka);
  v("Kolumny", Kolumny);
  v("Wiersze", Wiersze);
  v("Odsetp", Odsetp);
  v("MaskaZczymKol", MaskaZczymKol);
  v("MaskaRoz", MaskaRoz);
}

void BomaSet::Methods(eng::MethodTable& t) { t.Add("NaKoniec", &BomaSet::NaKoniec); }

void BomaSet::Awake() {
  if (!trans) trans = &transform();
}

// The size and time of this blast are the ones written by the request that spawned it,
// read now: a second request in the same frame writes its own before its own spawn.
void BomaSet::OnSpawned() {
  EffectService* m = EffectService::instance;
  if (m) {
    EndSize = m->pola.SizeBomb;
    time = m->pola.TimeBomb;
    m->BombPartSpam(transform().position(), EndSize, time + 0.2f);
  }
  jestSlowMo = false;
  Tween.Kill();
  transform().SetLocalScale({StartSize, StartSize, StartSize});
  Tween = eng::Tween::ScaleLocal(transform(), EndSize, time).SetEase(eng::Ease::QuadOut);
  Tween.OnComplete([this] { NaKoniec(); });
}

void BomaSet::NaKoniec() {
  if (jestSlowMo) HubLinks::SlowMooo(1, 0.4f);
  if (!gameObject().activeInHierarchy()) return;
  if (eng::SpawnPool* pool = eng::Pools().Get("P")) pool->Despawn(&gameObject());
}
