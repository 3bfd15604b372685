/*
 * Keeps the life of a breakable object. Damage comes through Dostal, either from a caller or from
 * a loose body entering the trigger, and the hit that brings LifeT to zero or below calls Zabij.
 * Zabij counts the break, plays the effects and returns the object to the pool; OnEnable then
 * restores both LifeT and Zabity.
 */
#include "opponents/Life_Rozne.h"

#include "core/AudioLinks.h"
#include "core/EffectService.h"
#include "core/Layers.h"
#include "core/RunCounters.h"
#include "opponents/OddajDoPuli.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/RunSummary.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/Collider2D.h"

REGISTER_COMPONENT(Life_Rozne);

void Life_Rozne::Fields(eng::FieldVisitor& v) {
  v("SetLife", SetLife);
  v("OdBomby", OdBomby);
  v("GreenPlum", GreenPlum);
  v("DethSound", DethSound);
}

// A pooled destructible comes back whole.
void Life_Rozne::OnEnable() {
  Zabity = false;
  LifeT = SetLife;
}

void Life_Rozne::OnTriggerEnter2D(eng::Collider2D& other) {
  // A loose body costs 1 life whatever its speed, and only where OdBomby is set.
  if (!OdBomby || other.gameObject().layer() != Layers::LooseBodies.number) return;
  Dostal(1);
}

void Life_Rozne::Dostal(float Moc) {
  LifeT -= Moc;
  // With a life of 2, hits of 1.5 and 1 leave 0.5 and then -0.5, which breaks it. Zabity keeps
  // further hits from counting a second break.
  if (LifeT <= 0 && !Zabity) Zabij();
}

void Life_Rozne::Zabij() {
  Zabity = true;
  eng::RunSummary::Add(RunCounters::RozneBroken, 1);
  const eng::Vec3 p = transform().position();
  if (GreenPlum) {
    if (EffectService* e = EffectService::instance) {
      e->BubleSpam(p, 30);
      e->DymSpam(p, 2, 5, {0, 1, 0, 1});
      e->SplashPlamaSpam(p, static_cast<float>(eng::Random::Range(2, 5)));
    }
  }
  if (DethSound) {
    if (eng::AudioSource* s = AudioLinks::Audio1Source()) DethSound->Play(*s, 1);
  }
  OddajDoPuli::Oddaj(gameObject());
}

void Life_Rozne::Methods(eng::MethodTable& t) { t.Add("Dostal", &Life_Rozne::Dostal); }
