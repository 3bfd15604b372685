/*
 * Waits in one sequence for the point to pass the chosen screen edge, then spawns copies at its
 * place from pool "P". The edges are the markers SpamWorld keeps, so nothing spawns until that
 * component has made them.
 */
#include "director/SpObiektJesli.h"

#include "director/SpamWorld.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Log.h"
#include "platform/core/PoolManager.h"
#include "platform/core/Random.h"
#include "platform/core/SpawnPool.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"

REGISTER_COMPONENT(SpObiektJesli);

void SpObiektJesli::Fields(eng::FieldVisitor& v) {
  v("ObiektDospamowanie", ObiektDospamowanie);
  v("zPrawej", zPrawej);
  v("MaxLiczba", MaxLiczba);
}

// Started once: a point in a segment that is hidden and placed again stays quiet.
void SpObiektJesli::Start() { StartSequence(SpamujE()); }

eng::Sequence SpObiektJesli::SpamujE() {
  int licznik = MaxLiczba;
  while (licznik > 0) {
    co_await eng::WaitForSeconds(eng::Random::Range(1, 4));
    SpamWorld* sw = SpamWorld::instance;
    // Every skipped turn goes back to the wait at the top, so the loop can't spin, and it doesn't
    // use up the count: with MaxLiczba 20, only real calls to Spawn lower it.
    if (!sw || !sw->KrawedzObrazuR || !sw->KrawedzObrazuL) continue;
    const float x = transform().position().x;
    const bool pozaEkranem =
        zPrawej ? x > sw->KrawedzObrazuR->position().x : x < sw->KrawedzObrazuL->position().x;
    if (!pozaEkranem) continue;
    eng::SpawnPool* pool = eng::Pools().Get("P");
    if (!pool || !ObiektDospamowanie) {
      eng::Log::Warning("SpObiektJesli ", gameObject().name(), ": no pool \"P\" or template");
      co_return;
    }
    pool->Spawn(ObiektDospamowanie, transform().position(), eng::Quat::identity());
    --licznik;
  }
}
