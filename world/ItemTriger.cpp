/*
 * Breaks a prop in a single step and, for a window, may throw out a safe. OnTriggerEnter2D filters
 * by layer and hands the breaker's position to Rozwal, which can also be called directly. Rozwal
 * counts the break, tries the safe, sprays the chosen debris, plays the sound and switches the
 * object off. The limits on safes rest on run-wide values read through RunLinks, LevelLinks and
 * HubLinks, so all windows share them.
 */
#include "world/ItemTriger.h"

#include "core/EffectService.h"
#include "core/ExtRandom.h"
#include "core/HubLinks.h"
#include "core/Layers.h"
#include "core/LevelLinks.h"
#include "core/RunLinks.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "world/PomocnikEfektow.h"
#include "world/Rekwizyt.h"

REGISTER_COMPONENT(ItemTriger);

void ItemTriger::Fields(eng::FieldVisitor& v) {
  v("Sounds", Sounds);
  v("Ilosc", Ilosc);
  v("MyKolor", MyKolor);
  v("PartikleDrewno", PartikleDrewno);
  v("PartikleKamienie", PartikleKamienie);
  v("PartikleSkrawki", PartikleSkrawki);
  v("PartikleIskry", PartikleIskry);
  v("Okno", Okno);
}

void ItemTriger::Awake() {
  if (!Okno) return;
  // Only windows are forced to be triggers; other props keep the collider setting they were given.
  if (auto* kol = GetComponent<eng::Collider2D>()) kol->SetIsTrigger(true);
}

void ItemTriger::OnTriggerEnter2D(eng::Collider2D& other) {
  if (!gameObject().activeInHierarchy()) return;
  const int layer = other.gameObject().layer();
  if (layer != Layers::DragonBody.number && layer != Layers::LooseBodies.number) return;
  Rozwal(other.gameObject().transform().position());
}

void ItemTriger::Rozwal(eng::Vec3 Poz) {
  // Rozwal is public, so it repeats the active check; as a break ends by switching the object off,
  // a second call does nothing.
  if (!gameObject().activeInHierarchy()) return;
  Rekwizyt::Policz();
  if (Okno) ZrzucSejf();
  const eng::Vec3 P = transform().position();
  if (EffectService* m = EffectService::instance) {
    if (PartikleDrewno) m->WoodSpam(P, Poz, Ilosc, MyKolor);
    if (PartikleKamienie) m->KamienieSpam(P, Poz, Ilosc, MyKolor);
    if (PartikleSkrawki) m->SkrawkiSpam(P, Ilosc, MyKolor);
    if (PartikleIskry) m->IskrySpam(P, Ilosc);
  }
  PomocnikEfektow::Graj(Sounds.get(), 3, PomocnikEfektow::OdlVel(P));
  gameObject().SetActive(false);
}

int ItemTriger::LimitSejfow(float Dystans) { return Dystans <= 300 ? 2 : 1; }

bool ItemTriger::SejfMozeSpasc(float Dystans, int IleRazySejff, int MyTime, float TimeSejf) {
  // The comparison lets a count equal to the limit through: at distance 200 the limit is 2, so a
  // count of 2 still passes and 3 is refused. At distance 301 the limit is 1, and 2 is refused.
  if (IleRazySejff > LimitSejfow(Dystans)) return false;
  // Exactly 3 is not enough: with the last drop at 7, clock 10 fails and clock 11 passes.
  return static_cast<float>(MyTime) - TimeSejf > 3;
}

void ItemTriger::ZrzucSejf() {
  if (!ExtRandom<int>::Chance(1, 12)) return;
  const int teraz = HubLinks::MyTime();
  if (!SejfMozeSpasc(LevelLinks::Dystans(), RunLinks::IleRazySejff(), teraz, RunLinks::TimeSejf()))
    return;
  // The time is stored before the spawn, so an attempt that yields no object still starts the wait
  // again.
  RunLinks::UstawTimeSejf(static_cast<float>(teraz));
  eng::GameObject* sejf = HubLinks::SpamSejfBOnus(transform().position());
  if (!sejf) return;
  if (auto* rig = sejf->GetComponent<eng::Rigidbody2D>()) {
    // The safe flies towards positive x and upwards, with a random spin either way.
    rig->SetVelocity({static_cast<float>(eng::Random::Range(30, 50)), 15});
    rig->SetAngularVelocity(static_cast<float>(eng::Random::Range(-200, 200)));
  }
}
