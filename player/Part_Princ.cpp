/*
 * Turns the particle system's collision reports into damage, pushes, effects, sounds and hit
 * counts. OnParticleCollision fetches the contact points for the struck object and passes them one
 * by one to Trafienie, which splits on whether the object has a Rigidbody2D. ZCialem then handles
 * vehicles, flyers, animals and enemies by layer and tag, while BezCiala handles bricks, ground
 * and buildings by layer. Both share Graj for sound, and collisionEvents is one buffer reused from
 * report to report.
 */
#include "player/Part_Princ.h"

#include <cmath>

#include "core/EffectService.h"
#include "core/RunCounters.h"
#include "opponents/Animal.h"
#include "opponents/Car_.h"
#include "opponents/Car_Life.h"
#include "opponents/EnemyLife.h"
#include "opponents/EnemyPojazd.h"
#include "opponents/Life_Rozne.h"
#include "opponents/LotPtaka.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/RunSummary.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/ParticleSystem.h"
#include "world/PodajObraz.h"
#include "world/PomocnikEfektow.h"

REGISTER_COMPONENT(Part_Princ);

namespace {
// A starting capacity, not a limit: OnParticleCollision enlarges the buffer when a report needs
// more.
constexpr int kBuforNaPoczatek = 16;
constexpr int kWarstwaPojazdow = 29;

EffectService* Efekty() { return EffectService::instance; }
}  // namespace

void Part_Princ::Fields(eng::FieldVisitor& v) {
  v("part", part);
  v("AudioEvImpMetal", AudioEvImpMetal);
  v("AudioEvGround", AudioEvGround);
  v("AudioEvImpBrick", AudioEvImpBrick);
  v("AudioEvGuma", AudioEvGuma);
  v("Moc", Moc);
  v("ExploBud", ExploBud);
  v("MaxSizeBomb", MaxSizeBomb);
  v("MinSizeBomb", MinSizeBomb);
  v("ExploFlatNaZiemi", ExploFlatNaZiemi);
}

void Part_Princ::Methods(eng::MethodTable& t) {
  t.Add("OnParticleCollision", &Part_Princ::OnParticleCollision);
}

void Part_Princ::Awake() {
  if (!part) part = GetComponent<eng::ParticleSystem>();
}

void Part_Princ::Start() { collisionEvents.reserve(kBuforNaPoczatek); }

void Part_Princ::OnParticleCollision(eng::GameObject* other) {
  if (!other || !part) return;
  // A hit may bring the struck object to its end, so it is held by reference and the loop tests it
  // before each further particle.
  eng::Ref<eng::GameObject> O(other);
  const int bezpiecznie = part->GetSafeCollisionEventSize();
  if (bezpiecznie > static_cast<int>(collisionEvents.capacity()))
    collisionEvents.reserve(bezpiecznie);
  const int ile = part->GetCollisionEvents(*other, collisionEvents);
  for (int i = 0; i < ile && O; ++i) {
    const eng::Vec2 p = collisionEvents[i].intersection;
    // Contact points are flat, so z is set to 0; Pchnij's distance depends on that.
    Trafienie(*O, {p.x, p.y, 0});
  }
}

// The body decides which layers count at all: a building on layer 14 that has a Rigidbody2D goes
// to ZCialem, where no case matches it.
void Part_Princ::Trafienie(eng::GameObject& O, eng::Vec3 P) {
  if (auto* rb = O.GetComponent<eng::Rigidbody2D>())
    ZCialem(O, *rb, P);
  else
    BezCiala(O, P);
}

void Part_Princ::ZCialem(eng::GameObject& O, eng::Rigidbody2D& rb, eng::Vec3 P) {
  EffectService* e = Efekty();
  const int layer = O.layer();
  const eng::Vec2 p2{P.x, P.y};
  if (layer == kWarstwaPojazdow) {
    if (O.CompareTag("Car")) {
      // Played before the component is looked up, so a car without Car_ still sounds; flyers and
      // tag "E" sound only when theirs is found.
      Graj(AudioEvImpMetal);
      if (auto* car = O.GetComponent<Car_>()) {
        eng::RunSummary::Add(RunCounters::Hits, "car", 1);
        car->Dostall(1, p2);  // a car takes one per particle, whatever the gun's power
        Pchnij(rb, O, P, 10);
        if (e) e->ExplodSpamSmall(P);
      } else {
        eng::Log::Debug("!!!!!!!!!! NIE MA SKRYPTU CAR_!!!!!!!!!!! _______");
      }
    }
    if (O.CompareTag("Pt")) {
      // One report can carry several particles for the same bird; once it is inactive the rest
      // pass it by.
      if (auto* ptak = O.GetComponent<LotPtaka>(); ptak && O.activeInHierarchy()) ptak->Wylacz();
    }
    if (O.CompareTag("Rozny")) {
      if (auto* l = O.GetComponent<Life_Rozne>())
        l->Dostal(Moc);
      else
        eng::Log::Debug("Bullet hit: no Life_Rozne on ", O.name());
    }
    if (O.CompareTag("An")) {
      if (auto* a = O.GetComponent<Animal>())
        a->Zabij();
      else
        eng::Log::Debug("Bullet hit: no Animal on ", O.name());
    }
    if (O.CompareTag("Lata")) {
      if (auto* lot = O.GetComponent<EnemyPojazd>()) {
        eng::RunSummary::Add(RunCounters::Hits, "flyer", 1);
        lot->Dostal(1, p2);
        if (e) e->ExplodSpamSmall(P);
        Graj(AudioEvImpMetal);
        // The push goes to the body the flyer names in Rig, which may differ from the one on the
        // struck object, while direction and point still come from the struck object.
        if (eng::Rigidbody2D* r = lot->Rig.get()) Pchnij(*r, O, P, 20);
      } else {
        eng::Log::Debug("Bullet hit: no EnemyPojazd on ", O.name());
      }
    }
    if (O.CompareTag("E")) {
      auto* link = O.GetComponent<PodajObraz>();
      // The life belongs to another component reached through the link; a missing link and an
      // empty one both end in the log line.
      if (Car_Life* life = link ? link->CarLifeSkr.get() : nullptr) {
        eng::RunSummary::Add(RunCounters::Hits, "car", 1);
        // Taken off per particle: with Moc at 2, a life of 10 is set to 4 after three hits. No
        // lower bound is applied here.
        life->SetLife(life->Life() - Moc);
        if (e) e->ExplodSpamSmall(P);
        Graj(AudioEvImpMetal);
      } else {
        eng::Log::Debug("Bullet hit: no PodajObraz link to a car's life on ", O.name());
      }
    }
  }
  if (layer == 21) {
    Pchnij(rb, O, P, 5);
    Graj(AudioEvGuma);
  }
  if (layer == 15) {
    if (auto* wrog = O.GetComponent<EnemyLife>()) {
      // Counted only once the component is found, so the hit totals leave out objects that took no
      // damage.
      eng::RunSummary::Add(RunCounters::Hits, "enemy", 1);
      wrog->Dostal(P, Moc);
    } else {
      eng::Log::Debug("Bullet hit: no EnemyLife on ", O.name());
    }
  }
  if (layer == 17) {
    if (e) e->IskrySpam(P, 4);
    Graj(AudioEvImpMetal);
    Pchnij(rb, O, P, 20);
  }
}

void Part_Princ::BezCiala(eng::GameObject& O, eng::Vec3 P) {
  EffectService* e = Efekty();
  const int layer = O.layer();
  if (layer == 10) {
    // The brick is switched off, not destroyed; its position and layer can still be read.
    O.SetActive(false);
    if (e) e->ExplodSpamSmall(P);
    Graj(AudioEvImpBrick);
    if (e) e->IskrySpam(P, 4);
  }
  if (layer == 13 || layer == 30) {
    eng::RunSummary::Add(RunCounters::Hits, "ground", 1);
    // Picks between a flat scorch and a sparking burst. The count and the sound do not depend on
    // the effect service being there.
    if (e && ExploFlatNaZiemi) {
      e->SpamCzaf(P, 2);
      e->SpamPekniecie(P, 0.4f);
      e->ExplSpamSmallFlat(P);
    } else if (e) {
      e->IskrySpam(P, 5);
      e->SpamCzaf(P, 0.5f);
      e->SpamCzaf(P, 2);
      e->ExplodSpamSmall(P);
    }
    Graj(AudioEvGround);
  }
  if (layer == 14) {
    eng::RunSummary::Add(RunCounters::Hits, "building", 1);
    Graj(AudioEvImpBrick);
    if (e) {
      e->IskrySpam(P, 4);
      e->KamienieSpam(P, O.transform().position(), 3, {0.5f, 0.5f, 0.5f, 1});
      // The blast size is drawn anew for each particle, between MinSizeBomb and MaxSizeBomb.
      if (ExploBud) e->BombaSpam(P, eng::Random::Range(MinSizeBomb, MaxSizeBomb), 0.1f);
    }
  }
}

// A push of `k` away from the hit point towards the struck object's middle.
void Part_Princ::Pchnij(eng::Rigidbody2D& rb, eng::GameObject& O, eng::Vec3 P, float k) {
  // A hit at (0, 0) on an object at (3, 4) has length 5 and direction (0.6, 0.8), so k = 10 gives
  // an impulse of (6, 8). Depth counts in the length but not in the push, so an object off the z =
  // 0 plane is pushed less. A hit right at the middle gives no push instead of dividing by zero.
  const eng::Vec3 o = O.transform().position();
  const eng::Vec3 d{o.x - P.x, o.y - P.y, o.z - P.z};
  const float len = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
  const eng::Vec2 kierunek = len > 0.00001f ? eng::Vec2{d.x / len, d.y / len} : eng::Vec2{0, 0};
  // Applied at the object's position, not at the hit point, so the contact's offset adds no spin
  // of its own.
  rb.AddForceAtPosition({kierunek.x * k, kierunek.y * k}, {o.x, o.y}, eng::ForceMode2D::Impulse);
}

void Part_Princ::Graj(const eng::AssetRef<AudioEvent>& dzwiek) {
  PomocnikEfektow::Graj(dzwiek.get(), 2, 1);
}
