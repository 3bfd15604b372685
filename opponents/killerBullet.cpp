/*
 * Handles a goo projectile's hit and its end. OnTriggerEnter2D filters the collider, then stains,
 * takes life, counts the hit and shows and sounds the splash, before it hands over to Wylacz if
 * the shot ends on contact. Wylacz adds the closing effects and gives the object back; being in
 * the method table, it can also be called by name without a hit.
 */
#include "opponents/killerBullet.h"

#include "core/AudioEvent.h"
#include "core/AudioLinks.h"
#include "core/EffectService.h"
#include "core/HubLinks.h"
#include "core/Layers.h"
#include "core/PositionalSound.h"
#include "core/RunCounters.h"
#include "opponents/OddajDoPuli.h"
#include "opponents/Plama.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/RunSummary.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/Collider2D.h"
#include "player/Player.h"

REGISTER_COMPONENT(killerBullet);

void killerBullet::Fields(eng::FieldVisitor& v) {
  v("PlamaMaz", PlamaMaz);
  v("CzyWylaczycPoKolizi", CzyWylaczycPoKolizi);
  v("AudioE", AudioE);
  v("EfektExplosi", EfektExplosi);
  v("MocZabijania", MocZabijania);
}

void killerBullet::Methods(eng::MethodTable& t) { t.Add("Wylacz", &killerBullet::Wylacz); }

// The life itself ignores the write while the dragon cannot be hurt; the splash shows.
void killerBullet::OnTriggerEnter2D(eng::Collider2D& other) {
  // Head and body may both report in one physics step; once the first hit has switched the shot
  // off, the second is ignored.
  if (!gameObject().activeInHierarchy()) return;
  eng::GameObject& o = other.gameObject();
  if (o.layer() != Layers::DragonBody.number || !(o.CompareTag("H") || o.CompareTag("D"))) return;
  const eng::Vec3 p = transform().position();
  if (PositionalSound* s = PositionalSound::instance) s->AudioFryyPlay(p);
  Plama::Naloz(PlamaMaz, o);
  if (Player* gracz = Player::instance.get()) gracz->SetLife(gracz->Life() - MocZabijania);
  eng::RunSummary::Add(RunCounters::HazardHits, "killerBullet", 1);
  if (EffectService* e = EffectService::instance) {
    e->DymSpam(p, 5, 5, {0, 1, 0, 1});
    // A hit that also ends the shot asks for bubbles twice at the same place: 20 here and 15 in
    // Wylacz.
    e->BubleSpam(p, 20);
  }
  if (AudioLinks::JestAudioManager())
    AudioLinks::Audio2FromString("Splash", eng::Random::Range(0.89f, 1.22f), 1);
  // Kept last because it gives the object away. When the flag is off the shot stays in play and
  // hurts again at its next matching contact.
  if (CzyWylaczycPoKolizi) Wylacz();
}

void killerBullet::Wylacz() {
  const eng::Vec3 p = transform().position();
  EffectService* e = EffectService::instance;
  if (e) e->BubleSpam(p, 15);
  if (AudioE) {
    // The sound played is the hub's explosion, not the clip in AudioE.
    if (AudioEvent* boom = HubLinks::ExploAudio()) {
      if (eng::AudioSource* s = AudioLinks::Audio4Source()) boom->Play(*s, 1);
    }
  }
  if (EfektExplosi && e) {
    e->ExplodSpam(p);
    e->BombaSpam(p, 6, 1);
  }
  // Nothing may use the shot after this, since the pool can hand it out again.
  OddajDoPuli::Oddaj(gameObject());
}
