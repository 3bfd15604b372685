/*
 * Reacts to what enters the puddle's trigger. Bricks are switched off with an effect; a dragon
 * part is stained, costs the player life and is counted as a hazard hit. After a dragon hit the
 * puddle either goes back to the pool or runs PrzerwaE, which closes it for a moment. OnEnable
 * opens it again for its next use.
 */
#include "opponents/KilerGlut.h"

#include "core/EffectService.h"
#include "core/Layers.h"
#include "core/PositionalSound.h"
#include "core/RunCounters.h"
#include "core/RunLinks.h"
#include "opponents/OddajDoPuli.h"
#include "opponents/Plama.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/RunSummary.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/Collider2D.h"
#include "player/Player.h"

REGISTER_COMPONENT(KilerGlut);

void KilerGlut::Fields(eng::FieldVisitor& v) {
  v("PlamaMaz", PlamaMaz);
  v("Wylaczaj", Wylaczaj);
  v("KolToWyl", KolToWyl);
  v("Moc", Moc);
}

void KilerGlut::OnEnable() {
  // Both ways of resting are undone here, so a puddle switched off in mid-rest comes back ready.
  PrzerwaWrazeniu = false;
  if (KolToWyl) KolToWyl->SetEnabled(true);
}

void KilerGlut::OnTriggerEnter2D(eng::Collider2D& other) {
  if (!gameObject().activeInHierarchy() || PrzerwaWrazeniu) return;
  eng::GameObject& o = other.gameObject();
  EffectService* e = EffectService::instance;
  if (o.layer() == Layers::Bricks.number || o.layer() == Layers::BricksPlain.number) {
    if (e) e->SpamKasownik(other.transform().position());
    o.SetActive(false);
    return;
  }
  if (o.layer() != Layers::DragonBody.number || !(o.CompareTag("H") || o.CompareTag("D"))) return;
  // This check stands before the sound, the stain and the count, so an immortal dragon leaves no
  // trace and does not use up the puddle.
  if (RunLinks::Niesmierelnyy()) return;
  const eng::Vec3 p = other.transform().position();
  if (PositionalSound* s = PositionalSound::instance) s->AudioFryyPlay(transform().position());
  Plama::Naloz(PlamaMaz, o);
  Player* gracz = Player::instance.get();
  // With the default Moc a life of 3 becomes 2.5.
  if (gracz) gracz->SetLife(gracz->Life() - Moc);
  eng::RunSummary::Add(RunCounters::HazardHits, "KilerGlut", 1);
  if (e) {
    e->SkrawkiSpam(p, 8, gracz ? gracz->MojKolor : eng::Color::white());
    e->SplashPlamaSpam(p, 1.5f);
    e->BubleSpam(p, 11);
    e->DymSpam(p, 2, 5, {0, 1, 0, 1});
    e->SkrawkiSpam(p, 4, gracz ? gracz->MojKolor : eng::Color::white());
  }
  if (Wylaczaj) {
    OddajDoPuli::Oddaj(gameObject());
    return;
  }
  StartSequence(PrzerwaE());
}

eng::Sequence KilerGlut::PrzerwaE() {
  // With KolToWyl the collider itself is off; without it the flag turns entries away, bricks
  // included.
  if (KolToWyl) {
    KolToWyl->SetEnabled(false);
    co_await eng::WaitForSeconds(kPrzerwa);
    KolToWyl->SetEnabled(true);
  } else {
    PrzerwaWrazeniu = true;
    co_await eng::WaitForSeconds(kPrzerwa);
    PrzerwaWrazeniu = false;
  }
}
