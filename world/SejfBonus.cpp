/*
 * Runs the safe from spawn to payout. OnSpawned starts a timed sequence that clears the old state,
 * arms the safe and finally pays; collisions and triggers may pay sooner. Every path ends in
 * Nagroda, where BylaNagroda lets only the first through.
 */
#include "world/SejfBonus.h"

#include "core/EffectService.h"
#include "core/HubLinks.h"
#include "core/Layers.h"
#include "core/RunCounters.h"
#include "core/RunLinks.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Collision2D.h"
#include "world/PomocnikEfektow.h"
#include "world/Rekwizyt.h"

REGISTER_COMPONENT(SejfBonus);

void SejfBonus::Fields(eng::FieldVisitor& v) {
  v("AudioStart", AudioStart);
  v("AudioNagroda", AudioNagroda);
  v("MegaCoinZst", MegaCoinZst);
  v("Kol", Kol);
  v("NieAktywny", NieAktywny);
  v("LiczbaKol", LiczbaKol);
  v("BylaNagroda", BylaNagroda);
}

void SejfBonus::Methods(eng::MethodTable& t) { t.Add("Nagroda", &SejfBonus::Nagroda); }

void SejfBonus::Awake() {
  if (!Kol) Kol = GetComponent<eng::Collider2D>();
}

void SejfBonus::OnSpawned() {
  PomocnikEfektow::Graj(AudioStart.get(), 4, 1);
  StartSequence(SejfE());
}

// Stops with the safe's object: a safe put back before its time does not pay later.
eng::Sequence SejfBonus::SejfE() {
  BylaNagroda = false;
  LiczbaKol = 0;
  NieAktywny = true;
  // The collider is off for the first 0.2 s, works unarmed until 1 s, and the sequence pays at 0.2
  // + 0.8 + 4 = 5 s.
  if (Kol) Kol->SetEnabled(false);
  co_await eng::WaitForSeconds(0.2);
  if (Kol) Kol->SetEnabled(true);
  co_await eng::WaitForSeconds(0.8);
  NieAktywny = false;
  co_await eng::WaitForSeconds(4);
  if (!BylaNagroda) Nagroda();
}

void SejfBonus::OnCollisionEnter2D(eng::Collision2D& c) {
  if (!gameObject().activeInHierarchy()) return;
  // Knocks at speed 1 or less, and those before arming, are not counted.
  if (!NieAktywny && c.relativeVelocity().magnitude() > 1) {
    ++LiczbaKol;
    // A second landing beyond the right edge still counts but does not pay; a third one on screen
    // then does.
    if (LiczbaKol >= 2 && Rekwizyt::LewoOdKrawedzi(transform().position())) {
      Nagroda();
      return;
    }
  }
  // The head's knock needs neither arming nor speed, only a collider that is on.
  eng::Collider2D* inny = c.collider();
  if (inny && inny->gameObject().layer() == Layers::DragonBody.number &&
      inny->gameObject().CompareTag("H"))
    Nagroda();
}

void SejfBonus::OnTriggerEnter2D(eng::Collider2D& other) {
  if (!gameObject().activeInHierarchy() || BylaNagroda) return;
  const int layer = other.gameObject().layer();
  if (layer == Layers::DragonBody.number || layer == Layers::DragonSecond.number) Nagroda();
}

void SejfBonus::Nagroda() {
  if (BylaNagroda || !gameObject().activeInHierarchy()) return;
  // Set before anything is spawned or played, so a contact arriving during the payout is turned
  // away.
  BylaNagroda = true;
  const eng::Vec3 P = transform().position();
  PomocnikEfektow::Graj(AudioNagroda.get(), 2, 1);
  PomocnikEfektow::Graj(HubLinks::ExploAudio(), 2, 1);
  eng::SpawnPool* pool = PomocnikEfektow::WorldPool();
  if (std::shared_ptr<eng::Prefab> paczka = MegaCoinZst.shared(); paczka && pool)
    pool->Spawn(paczka, P, eng::Quat::identity());
  if (EffectService* m = EffectService::instance) {
    m->DymSpam(P, 2, 20, {1, 0.92156863f, 0.015686275f, 1});
    m->BombaSpam(P, 20, 0.5f);
  }
  LiczbaKol = 0;
  NieAktywny = true;
  RunLinks::DodajSejf();
  eng::RunSummary::Add(RunCounters::Safes, 1);
  // Comes last because it takes the object out of play, which also ends the waiting sequence.
  Rekwizyt::Oddaj(gameObject());
}
