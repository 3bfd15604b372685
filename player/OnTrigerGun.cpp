/*
 * Turns a bullet's trigger contacts into effects, sounds and, for some layers, its return to the
 * world pool. OnTriggerEnter2D picks the reaction by the other object's layer, and Wybuch makes
 * the blast shared by the later cases. Usun is the one way out of play here: hits and the timer
 * started by WrocPo both end in it, and it checks that the pool still counts the bullet as
 * spawned.
 */
#include "player/OnTrigerGun.h"

#include "core/EffectService.h"
#include "core/HubLinks.h"
#include "core/PositionalSound.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/Collider2D.h"
#include "world/PomocnikEfektow.h"

REGISTER_COMPONENT(OnTrigerGun);

namespace {
constexpr eng::Color kZoltyDym{1, 0.92156863f, 0.015686275f, 1};
constexpr float kWielkoscWybuchu = 10;
constexpr float kCzasWybuchu = 0.6f;
}  // namespace

void OnTrigerGun::Fields(eng::FieldVisitor& v) {
  v("HitGround", HitGround);
  v("HitMetal", HitMetal);
  v("WybuchakPoKolizji", WybuchakPoKolizji);
  v("GoldWybuch", GoldWybuch);
}

void OnTrigerGun::Methods(eng::MethodTable& t) { t.Add("Usun", &OnTrigerGun::Usun); }

void OnTrigerGun::OnTriggerEnter2D(eng::Collider2D& other) {
  // A contact reported after the bullet has been deactivated is ignored, so it cannot burst once
  // parked.
  if (!gameObject().activeInHierarchy()) return;
  EffectService* e = EffectService::instance;
  const eng::Vec3 B = transform().position();
  const int layer = other.gameObject().layer();
  if (layer == 13 || layer == 30) {
    if (e) {
      e->DymSpam(B, 2, 6, kZoltyDym);
      e->ExplSpamSmallFlat(B);
      e->SpamCzaf(B, 3);
      e->SpamPekniecie(B, 1.4f);
    }
    if (WybuchakPoKolizji) {
      if (e) {
        e->BombaSpam(B, kWielkoscWybuchu, kCzasWybuchu);
        e->ExplodSpam(B);
      }
      // An exploding bullet plays the shared explosion at level 1; a plain one plays HitGround at
      // a level worked out from the place of impact.
      PomocnikEfektow::Graj(HubLinks::ExploAudio(), 3, 1);
    } else {
      PomocnikEfektow::Graj(HitGround.get(), 2, PomocnikEfektow::OdlVel(B));
    }
    if (GoldWybuch) {
      const std::string monety = HubLinks::MegaCoinZ();
      eng::SpawnPool* pool = PomocnikEfektow::WorldPool();
      // Without a world pool or a pool name for the coins the bullet bursts with no reward.
      if (pool && !monety.empty()) pool->Spawn(monety, B, eng::Quat::identity());
    }
    Usun();
    return;
  }
  if (layer == 14) {
    if (e) {
      e->DymSpam(B, 1, 2, kZoltyDym);
      e->IskryDirSpam(other.transform().position(), B, 30);
    }
    if (PositionalSound::instance) PositionalSound::instance->AudioFryyPlay(B);
    // Returns without Usun, so the bullet stays in play.
    return;
  }
  if (!WybuchakPoKolizji) return;  // a plain bullet's damage comes from the gun's particles
  if (layer == 29 || layer == 17) {
    Wybuch(B, HitMetal);
    Usun();
    return;
  }
  // Unlike layers 29 and 17 this does not take the bullet out, so it can go on to blast another
  // target.
  if (layer == 15) Wybuch(B, HitMetal);
}

// Blast and sound only; whether the bullet leaves play is up to the caller.
void OnTrigerGun::Wybuch(eng::Vec3 B, const eng::AssetRef<AudioEvent>& dzwiek) {
  if (EffectService* e = EffectService::instance) {
    e->BombaSpam(B, kWielkoscWybuchu, kCzasWybuchu);
    e->ExplodSpam(B);
  }
  PomocnikEfektow::Graj(dzwiek.get(), 3, 1);
}

// Only a bullet taken out of play bursts; the pool emptied at the run's end is silent.
// The burst comes before the bullet is parked: the pool must not hand out effects while
// it is taking one of its own back.
void OnTrigerGun::Usun() {
  eng::SpawnPool* pool = PomocnikEfektow::WorldPool();
  // Makes a second call harmless: a bullet already returned, or never taken from this pool,
  // neither bursts nor is despawned.
  if (!pool || !pool->IsSpawned(&gameObject())) return;
  if (EffectService* e = EffectService::instance; e && WybuchakPoKolizji) {
    const eng::Vec3 p = transform().position();
    e->SkrawkiSpam(p, 5, {1, 1, 1, 1});
    e->ExplodSpamSmall(p);
  }
  pool->Despawn(&gameObject());
}

void OnTrigerGun::WrocPo(float sekundy) { StartSequence(WrocPoE(sekundy)); }

eng::Sequence OnTrigerGun::WrocPoE(float sekundy) {
  // Taken before the wait to mark this life of the bullet. If WrocPo(3) is called, the bullet hits
  // after 1 s and is reused at 2 s, the old timer must not remove the new shot at 3 s.
  eng::Ref<eng::GameObject> ja(&gameObject());
  co_await eng::WaitForSeconds(sekundy);
  if (ja.SameLife()) Usun();
}
