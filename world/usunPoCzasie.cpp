/*
 * Starts a timed sequence on every enable: wait TimeToRemove, blink the listed renderers, then
 * hand the object to the pool named by PoolName. On and Of drive the blink and can also be called
 * by name.
 */
#include "world/usunPoCzasie.h"

#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/PoolManager.h"
#include "platform/core/SpawnPool.h"
#include "platform/core/TypeRegistry.h"
#include "platform/render/Renderer.h"

REGISTER_COMPONENT(usunPoCzasie);

void usunPoCzasie::Fields(eng::FieldVisitor& v) {
  v("TimeToRemove", TimeToRemove);
  v("PoolName", PoolName);
  v("SprajtDoMigania", SprajtDoMigania);
}

void usunPoCzasie::Methods(eng::MethodTable& t) {
  t.Add("On", &usunPoCzasie::On);
  t.Add("Of", &usunPoCzasie::Of);
}

void usunPoCzasie::OnEnable() {
  // An earlier life may have ended in the middle of a blink with the renderers hidden, so show
  // them first.
  On();
  StartSequence(UsunE());
}

void usunPoCzasie::On() { Pokaz(true); }
void usunPoCzasie::Of() { Pokaz(false); }

void usunPoCzasie::Pokaz(bool on) {
  for (auto& r : SprajtDoMigania) {
    if (r) r->SetEnabled(on);
  }
}

// The blink warns that the thing is about to go: off 0.1 s, on 0.1 s, then four quick
// flickers, 0.8 s in all.
eng::Sequence usunPoCzasie::UsunE() {
  co_await eng::WaitForSeconds(TimeToRemove);
  // With nothing to blink the object leaves right after TimeToRemove; otherwise the default 10 s
  // becomes 10.8 s.
  if (!SprajtDoMigania.empty()) {
    Of();
    co_await eng::WaitForSeconds(0.1);
    On();
    co_await eng::WaitForSeconds(0.1);
    for (int i = 0; i < 4; ++i) {
      Of();
      co_await eng::WaitForSeconds(0.05);
      On();
      co_await eng::WaitForSeconds(0.1);
    }
  }
  // An object already inactive by now is left alone and not handed to the pool.
  if (!gameObject().activeInHierarchy()) co_return;
  if (eng::SpawnPool* pool = eng::Pools().Get(PoolName)) {
    pool->Despawn(&gameObject());
  } else {
    // Without the pool the object simply stays active.
    eng::Log::Warning("usunPoCzasie: no pool '", PoolName, "' to return '", gameObject().name(),
                      "' to");
  }
}
