/*
 * Leaves one wall mark per spawn and then returns its own object to the pool. OnSpawned starts
 * ZnakE, which has Znak probe the point under the object, waits, and despawns. Znak may leave no
 * mark at all, yet the object still goes back after the same delay.
 */
#include "world/Kaswonik.h"

#include "core/EffectService.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/PoolManager.h"
#include "platform/core/SpawnPool.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/Physics2D.h"
#include "world/PomocnikEfektow.h"
#include "world/Rekwizyt.h"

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
  Znak(transform().position());
  co_await eng::WaitForSeconds(0.2);
  // Something else may have put the object away during the wait, and it must not be despawned a
  // second time.
  if (!gameObject().activeInHierarchy()) co_return;
  if (eng::SpawnPool* pool = eng::Pools().Get("P")) pool->Despawn(&gameObject());
}

void Kaswonik::Znak(eng::Vec3 p) {
  const eng::Vec2 w = p.xy();
  // Only the hit count matters, so one-element buffers are enough. The broken-area query comes
  // first because it overrules both wall kinds.
  if (eng::Physics2D::OverlapPointNonAlloc(w, kolRoz, MaskaRozw.bits) > 0) return;
  EffectService* m = EffectService::instance;
  if (!m) return;
  if (eng::Physics2D::OverlapPointNonAlloc(w, kol, maska.bits) > 0) {
    m->SpamSkrawekSciany(p);
    // The bricks take the wall colour, and the effect tints them by it once more.
    m->KamienieCeglaSpam(p, 3, Rekwizyt::KolorMuru());
    PomocnikEfektow::Graj(AfallBrick.get(), 1, 0.7f);
  } else if (eng::Physics2D::OverlapPointNonAlloc(w, kol2, maska2.bits) > 0) {
    // Reached only when no brick wall was found, so brick wins where both kinds overlap.
    m->SpamSkrawekSciany(p);
    m->KamienieCeglaSpam(p, 3, {0.5f, 0.5f, 1, 1});
    PomocnikEfektow::Graj(AudioGass.get(), 1, 0.7f);
  }
}
