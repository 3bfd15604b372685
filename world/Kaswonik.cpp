#include "world/Kaswonik.h"

#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/PoolManager.h"
#include "platform/core/SpawnPool.h"
#include "platform/core/TypeRegistry.h"

REGISTER_COMPONENT(Kaswonik);

void Kaswonik::Fields(eng::FieldVisitor& v) {
  v("AfallBrick", AfallBrick);
  v("AudioGass", AudioGass);
  v("maska", maska);
  v("maska2", maska2);
  v("MaskaRozw", MaskaRozw);
}

void Kaswonik::OnSpawned() { StartSequence(ZnakE()); }

eng::Sequence Kaswonik::ZnakE() {
  co_await eng::WaitForSeconds(0.2);
  if (!gameObject().activeInHierarchy()) co_return;
  if (eng::SpawnPool* pool = eng::Pools().Get("P")) pool->Despawn(&gameObject());
}
